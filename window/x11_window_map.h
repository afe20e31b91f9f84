// SPDX-License-Identifier: MIT
#pragma once
// Showing and hiding a window without waiting for anyone.
//
// On X11, SDL_ShowWindow waits until the X server reports the window
// mapped. Under a window manager the map is the manager's to carry out, and
// one that is frozen, or busy for long, never reports it: the program would
// wait with it, deaf to its own events, a close request or a stop included.
// SDL_HideWindow waits the same way for the unmap. Here the request is sent
// and the caller goes on; SDL learns from the X server's notifications,
// whenever they come, that the window is shown or hidden, and its window
// events follow as usual.
//
// Under any other video driver these are SDL_ShowWindow and SDL_HideWindow.

#include <SDL.h>

// Maps the window and raises it over the others.
void showWithoutWaiting(SDL_Window* window);
// Withdraws the window, as the desktop conventions ask (the window manager is
// told even where it has not mapped the window yet).
void hideWithoutWaiting(SDL_Window* window);
