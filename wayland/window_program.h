// SPDX-License-Identifier: MIT
#pragma once
// The calendar in a window of its own on a Wayland compositor.

#include "desktop/window_options.h"

// Runs the calendar until it ends, and returns the exit status when no
// window could be opened (no compositor answers); every other end leaves
// the process from within.
int runOnWayland(const WindowOptions& options);
