#pragma once
// Where a window stands on the screen.

#include <SDL.h>

// The top left corner of the window's inside, in screen coordinates. On X11
// this is asked of the X server: the window library's own record misses a
// move that another client made without a window manager.
SDL_Point windowPosition(SDL_Window* window);
