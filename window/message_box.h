#pragma once
// The calendar's message boxes, shown over the window. Main thread only.

#include <SDL.h>

#include "window/window_console.h"

// Shows the box and waits for it. Closing it without a button counts as No
// (OK for a box that has only OK), and so does a box that cannot be shown.
MessageBoxAnswer showWindowMessageBox(SDL_Window* window, const MessageBoxRequest& request);
