// SPDX-License-Identifier: MIT
#pragma once
// A window of the program destroyed by another client: a tool that closes
// windows by force, a session manager. SDL takes no notice, and the program
// would go on without it; with a report box up, with the box alone. The X
// server's notice of the destruction is let through to the event loop
// instead, which asks the server about the window: the server answers with
// an error (BadWindow), and the program ends as at any protocol error, the
// error printed and exit status 1 (window/x11_errors.h).

#include <SDL.h>

// Whether `message` is the X server's notice that a window was destroyed.
bool reportsWindowDestroyed(const SDL_SysWMmsg& message);

// When `message` reports `window` destroyed, asks the X server about it,
// which ends the program through the X error handler. Windows that the
// program destroyed itself, as while it looked for a visual to draw in, are
// not its windows any more: their notices are left alone.
void confirmWindowDestroyed(const SDL_SysWMmsg& message, SDL_Window* window);
