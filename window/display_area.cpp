#include "window/display_area.h"

#include <algorithm>

#include "window/screen_placement.h"
#include "window/x11_window_position.h"

int largestScaleOn(int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 0;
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

SDL_Point centredOver(SDL_Window* window, int width, int height) {
  const SDL_Point corner = windowPosition(window);
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_Point at{corner.x + (windowWidth - width) / 2, corner.y + (windowHeight - height) / 2};
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
    at.x = std::clamp(at.x, usable.x, std::max(usable.x, usable.x + usable.w - width));
    at.y = std::clamp(at.y, usable.y, std::max(usable.y, usable.y + usable.h - height));
  }
  return at;
}
