#pragma once
// Opening the program's window.

#include <SDL.h>

// Starts SDL's video and makes the hidden 640x400 window titled "Untitled",
// trying each video driver in turn: those listed in SDL_VIDEODRIVER, else all
// of SDL's, leaving out those that show nothing and Wayland outside a
// Wayland session. Returns null, with SDL shut down again, nothing shown and
// nothing printed, when no driver opens a window.
SDL_Window* openWindow();
