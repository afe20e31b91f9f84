// SPDX-License-Identifier: MIT
#include "window/x11_window_background.h"

#include "window/x11_window.h"

bool clearWindowToBlack(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return false;
  // Black in the window's own visual and screen, whatever its depth.
  XSetWindowBackground(x11->display, x11->window, BlackPixelOfScreen(attributes.screen));
  XFlush(x11->display);
  return true;
}

void clearWholeWindow(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return;
  XClearWindow(x11->display, x11->window);
}
