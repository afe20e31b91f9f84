#pragma once
// Opening the program's window.

#include <SDL.h>

// Starts SDL's video and makes the hidden 640x400 window titled "Untitled".
// Returns null, with SDL shut down again and nothing shown, when no window can
// be opened: no display, or only a video driver that shows nothing.
SDL_Window* openWindow();
