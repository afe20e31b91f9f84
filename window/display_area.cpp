// SPDX-License-Identifier: MIT
#include "window/display_area.h"

#include <algorithm>

#include "window/screen_placement.h"
#include "window/x11_window_geometry.h"
#include "window/x11_window_position.h"

// Measures and places windows for the rest of the program. Position, frame and moves go to the X11
// helpers first, with SDL or an all-zero frame as the fallback, while usable areas come from SDL.
// Nothing is cached, so each call reads the state of that moment.
int largestScaleOn(int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 0;
  // An area smaller than 640x400 still gives 1, which keeps 0 free to tell fittingScale that the
  // limit is unknown.
  return std::max(1, largestWholeScale(usable.w, usable.h));
}

int fittingScale(int requested, int display) {
  const int largest = largestScaleOn(display);
  return largest == 0 ? requested : steppedScale(requested, 0, largest);
}

SDL_Point windowPosition(SDL_Window* window) {
  if (const std::optional<SDL_Point> fromServer = x11WindowPosition(window)) return *fromServer;
  SDL_Point at{0, 0};
  SDL_GetWindowPosition(window, &at.x, &at.y);
  return at;
}

SDL_Rect insideOf(SDL_Window* window) {
  const SDL_Point corner = windowPosition(window);
  SDL_Rect inside{corner.x, corner.y, 0, 0};
  SDL_GetWindowSize(window, &inside.w, &inside.h);
  return inside;
}

FrameExtents frameOf(SDL_Window* window) { return x11FrameExtents(window).value_or(FrameExtents{}); }

std::optional<SDL_Rect> usableAreaOf(SDL_Window* window) {
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window);
  // SDL reports failure as a negative index; testing it first keeps it from being used as a
  // display.
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  return usable;
}

SDL_Rect centredOver(SDL_Window* window, int width, int height) {
  return centredInside(insideOf(window), width, height, frameOf(window), usableAreaOf(window));
}

void placeWindow(SDL_Window* window, const SDL_Rect& inside, bool fixedSize) {
  // True means the X11 path took the request, so SDL's two separate calls are skipped.
  if (x11MoveResize(window, inside, fixedSize)) return;
  SDL_SetWindowSize(window, inside.w, inside.h);
  SDL_SetWindowPosition(window, inside.x, inside.y);
}
