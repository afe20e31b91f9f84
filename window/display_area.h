// SPDX-License-Identifier: MIT
#pragma once
// Sizes and places that windows take on the display's usable area (the
// screen less any panels that a desktop keeps free). Without a window
// manager nobody but the program places its windows.

#include <SDL.h>

#include <optional>

#include "window/window_placement.h"

// The largest whole scale of 640x400 that fits into the display's usable
// area, at least 1; 0 when the display cannot tell.
int largestScaleOn(int display);

// The scale a window asked for at `requested` gets on this display: lowered
// to the largest that fits, and never below 1.
int fittingScale(int requested, int display);

// The top left corner of the window's inside, in screen coordinates: the X
// server's word where there is one (window/x11_window_position.h), else the
// window library's.
SDL_Point windowPosition(SDL_Window* window);

// The window's inside in screen coordinates: windowPosition and its size.
SDL_Rect insideOf(SDL_Window* window);

// The window manager's frame around the window, all 0 where there is none
// or it is not known (window/x11_window_geometry.h).
FrameExtents frameOf(SDL_Window* window);

// The usable area of the display the window is on; nothing when the display
// cannot tell.
std::optional<SDL_Rect> usableAreaOf(SDL_Window* window);

// Where the inside of a window of this size stands centred over `window`,
// kept with the frame of `window` around it inside the usable area of the
// display that `window` is on, as far as it fits (centredInside in
// window/window_placement.h).
SDL_Rect centredOver(SDL_Window* window, int width, int height);

// Moves and resizes the window's inside to `inside`, without waiting for a
// window manager where the platform allows (window/x11_window_geometry.h);
// with `fixedSize` no other size is offered to the user.
void placeWindow(SDL_Window* window, const SDL_Rect& inside, bool fixedSize);
