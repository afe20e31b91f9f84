// SPDX-License-Identifier: MIT
#pragma once
// The calendar in a window of its own.

#include "desktop/window_options.h"

// Runs the calendar until it ends, and returns the exit status when no window
// could be opened; every other end leaves the process from within.
int runInWindow(const WindowOptions& options);
