// SPDX-License-Identifier: MIT
#pragma once
// What happens when the X server goes away or reports an error.

// From before the display is opened: a lost display ends the program at
// once with exit status 0, like closing the window, rather than through
// Xlib's own handler, which prints its complaint and exits with status 1.
// Xlib calls it only for a connection that was made: a display that cannot
// be reached at all is no display.
void catchLostDisplay();

// Once the windows are made: a protocol error is a fault of the program (or
// another client destroyed a window of it), printed on stderr, and ends it
// with status 1. One error is no fault and is let pass: a window that stops
// being viewable between the program's request to focus it and the server
// reading it (a window manager minimising it meanwhile) makes the request
// fail with BadMatch, a race that every X client meets.
void handleXErrors();
