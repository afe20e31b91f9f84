// SPDX-License-Identifier: MIT
#pragma once
// Opening the program's window.

#include <SDL.h>

#include "window/window_options.h"

struct OpenedWindow {
  SDL_Window* window = nullptr;
  int scale = 1;  // the whole scale it opened with, in window units
  // Without a window: the colour depth of a display that was found but
  // offers no visual the window can be painted in (window/x11_visuals.h);
  // 0 when no display was found at all.
  int unusableDepth = 0;
};

// Starts SDL's video and makes the hidden, resizable window titled
// "Untitled": 640x400 window units times the scale of `options`, lowered to
// the largest that fits the display (fullscreen is up to WindowSizing).
// Where the platform's window units are not its pixels, the window asks for
// the real pixels, so that the screen is drawn crisp at the platform's
// scale. Each video driver is tried in turn: those listed in
// SDL_VIDEODRIVER, else all of SDL's, leaving out those that show nothing and
// Wayland outside a Wayland session. On X11, a screen whose default visual
// SDL cannot paint (30 or 8 bits deep) gets the window in another visual of
// its X server. Returns no window, with SDL shut down again, nothing shown
// and nothing printed, when no driver opens one.
OpenedWindow openWindow(const WindowOptions& options);
