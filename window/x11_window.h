// SPDX-License-Identifier: MIT
#pragma once
// The X11 window behind an SDL window, for what only the X server can do or
// tell. Every file that speaks to the X server itself is named x11_*; under
// any other video driver each of them does nothing, and its header says what
// the program then goes without.
//
// Includes Xlib, whose macros (None, Bool, Status...) clash with ordinary
// names: only x11_* sources and the loop's wait include this header.

#include <SDL.h>
#include <X11/Xlib.h>

#include <optional>

struct X11Window {
  Display* display;  // the program's connection to the X server
  Window window;
};

// The X connection and window of `window`; nothing when it is not an X11
// window.
std::optional<X11Window> x11WindowOf(SDL_Window* window);
