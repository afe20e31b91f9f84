// SPDX-License-Identifier: MIT
#pragma once
// The calendar in a window of its own on Windows.

// Opens the window at the whole scale `scale` (1 to 8, as far as the
// monitor's work area holds it with its frame), or fullscreen, and runs the
// calendar until it ends the process; returns the exit status when no
// window could be opened.
int runInWindow(int scale, bool fullscreen);
