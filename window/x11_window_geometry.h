// SPDX-License-Identifier: MIT
#pragma once
// A window's frame and its moves and resizes, straight through Xlib. The
// window library's own calls wait for the window manager to carry a move or
// resize out (up to a tenth of a second each, for nothing where one refuses,
// as tiling window managers do); these send the request and return at once.
// The window library learns the new size from the X server's ConfigureNotify
// like any other change, and the window is drawn at whatever size it gets.
// Under other video drivers there is no frame to know of and these do
// nothing (see placeWindow in window/display_area.h).

#include <SDL.h>

#include <optional>

#include "window/window_placement.h"

// The window manager's frame around the window (_NET_FRAME_EXTENTS); nothing
// when the window is not an X11 window or no window manager gives them.
std::optional<FrameExtents> x11FrameExtents(SDL_Window* window);

// Asks for the window's inside at `inside`, in screen coordinates, and
// returns without waiting. The position is that of the inside whatever frame
// a window manager puts around it (static gravity, ICCCM 4.1.2.3). With
// `fixedSize` the size hints offer no other size (no resize, no maximise).
// False when the window is not an X11 window.
bool x11MoveResize(SDL_Window* window, const SDL_Rect& inside, bool fixedSize);
