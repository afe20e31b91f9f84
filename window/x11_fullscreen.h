// SPDX-License-Identifier: MIT
#pragma once
// Whether a window manager runs, and whether it will make a window
// fullscreen when asked.
//
// The window library asks for fullscreen through the window manager's
// _NET_WM_STATE protocol, and leaves the window as it is when no window
// manager that speaks it runs (a bare X server, a kiosk). The program then
// covers the screen with its window itself.

#include <SDL.h>

// True when `window` is not an X11 window (every other platform places its
// windows itself), or when a window manager names _NET_WM_STATE_FULLSCREEN
// among the protocols it supports.
bool windowManagerMakesFullscreen(SDL_Window* window);

// True when `window` is not an X11 window, or when a window manager that
// follows the desktop conventions runs (it names a window of its own in
// _NET_SUPPORTING_WM_CHECK on the root window while it does).
bool windowManagerRuns(SDL_Window* window);
