// SPDX-License-Identifier: MIT
#include "window/x11_window.h"

#include <SDL_syswm.h>

// Asks SDL for the window's native handles, with the version filled in first because SDL checks
// it.
std::optional<X11Window> x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}
