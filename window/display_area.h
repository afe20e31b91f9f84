#pragma once
// Sizes and places that windows take on the display's usable area (the
// screen less any panels that a desktop keeps free). Without a window
// manager nobody but the program places its windows.

#include <SDL.h>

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

// Where a window of this size stands centred over `window`, kept inside the
// usable area of the display that `window` is on, as far as it fits.
SDL_Point centredOver(SDL_Window* window, int width, int height);
