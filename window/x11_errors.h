// SPDX-License-Identifier: MIT
#pragma once
// What happens when the X server goes away or reports an error.

#include <SDL.h>

// On the X11 video driver: a lost display ends the program at once with exit
// status 0, like closing the window; a protocol error is a fault of the
// program, printed on stderr, and ends it with status 1. Does nothing on
// other drivers, which keep the window library's own handling.
void handleXErrors();

// The lost display's part of that, from before the window library starts:
// a display lost while the window is being made ends the program the same
// way, rather than through Xlib's own handler, which prints its complaint
// and exits with status 1. Xlib calls it only for a connection that was
// made: a display that cannot be reached at all is no display.
void catchLostDisplay();
