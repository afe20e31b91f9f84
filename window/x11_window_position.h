// SPDX-License-Identifier: MIT
#pragma once
// Where the X server says a window stands. Under other video drivers the
// window library's own record is all there is (see windowPosition in
// window/display_area.h).

#include <SDL.h>

#include <optional>

// The top left corner of the window's inside, in screen coordinates, as the
// X server has it: the window library's own record misses a move that
// another client made without a window manager. Nothing when `window` is not
// an X11 window or the server cannot tell.
std::optional<SDL_Point> x11WindowPosition(SDL_Window* window);
