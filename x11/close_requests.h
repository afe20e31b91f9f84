// SPDX-License-Identifier: MIT
#pragma once
// A close request of the calendar's window (WM_DELETE_WINDOW, the window
// manager's close button) ends the program as Xlib reads it off the
// connection, with exit status 0 as every stop does: also while the program
// waits inside Xlib for another program, an input method's server that
// keeps a press and never answers (x11/x11_input.h). The loop would see the
// request only once that wait is over. A stop ends the run at once, the
// window's last screen as it stands, and nothing is written anywhere: ending
// the process here does the same, only sooner. The X server takes the
// windows down with the connection.
//
// A close request of the report box is not a stop but its answer No, and
// goes to the box as before (x11/report_box.h).

#include "x11/x11_display.h"

// Once, after `window` is made.
void endAtCloseRequest(const X11Display& x, Window window);
