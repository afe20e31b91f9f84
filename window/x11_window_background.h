// SPDX-License-Identifier: MIT
#pragma once
// The colour the X server paints a window with wherever the window has not
// put its own pixels: after it is mapped, resized or uncovered.

#include <SDL.h>

// Has the X server clear the window to black from now on, before it is first
// shown. The window library leaves the background undefined (whatever was on
// the screen before), so that every pixel of a new window has to be sent;
// with a black background, the blank cells of the text screen are already
// right and only written cells need sending. False where the window is not
// on X11, which leaves it as it was.
bool clearWindowToBlack(SDL_Window* window);

// Clears the whole window to its black background at once (no exposures).
// After a resize, pixels put at the old size may stand where the new size
// has margins: they were sent before the window library learnt of the new
// size, which the X server had already applied (a resize sent without
// waiting, or made by a window manager). Nothing where the window is not on
// X11.
void clearWholeWindow(SDL_Window* window);
