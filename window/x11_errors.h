#pragma once
// What happens when the X server goes away or reports an error.

#include <SDL.h>

// On the X11 video driver: a lost display ends the program at once with exit
// status 0, like closing the window; a protocol error is a fault of the
// program, printed on stderr, and ends it with status 1. Does nothing on
// other drivers, which keep the window library's own handling.
void handleXErrors();
