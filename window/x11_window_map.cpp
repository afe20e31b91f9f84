// SPDX-License-Identifier: MIT
#include "window/x11_window_map.h"

#include <optional>

#include "window/x11_window.h"

// Sends map and withdraw requests straight to the X server and flushes them, since nothing here
// waits for a reply that would push them out. Windows without an X11 handle go through SDL's own
// calls.
void showWithoutWaiting(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) {
    SDL_ShowWindow(window);
    return;
  }
  XMapRaised(x11->display, x11->window);
  XFlush(x11->display);
}

void hideWithoutWaiting(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) {
    SDL_HideWindow(window);
    return;
  }
  XWithdrawWindow(x11->display, x11->window, DefaultScreen(x11->display));
  XFlush(x11->display);
}
