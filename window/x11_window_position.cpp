// SPDX-License-Identifier: MIT
#include "window/x11_window_position.h"

#include "window/x11_window.h"

// Has the server translate the window's own corner (0, 0) into root window coordinates, a round
// trip that gives the position at that moment.
std::optional<SDL_Point> x11WindowPosition(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return std::nullopt;
  SDL_Point at{0, 0};
  Window child = 0;
  if (XTranslateCoordinates(x11->display, x11->window, DefaultRootWindow(x11->display), 0, 0, &at.x, &at.y, &child) ==
      0) {
    return std::nullopt;
  }
  return at;
}
