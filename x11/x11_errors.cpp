// SPDX-License-Identifier: MIT
#include "x11/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Xlib would call exit() here, which runs static destructors under the
// dialogue, suspended in the middle of its run: end at once instead, as
// every other way out of the program does.
int displayLost(Display*) { std::_Exit(0); }

int protocolError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SetInputFocus && error->error_code == BadMatch) return 0;
  char description[256] = "";
  XGetErrorText(display, error->error_code, description, sizeof description);
  std::fprintf(stderr, "perpetual-calendar: X error: %s (request %d.%d, resource 0x%lx)\n", description,
               error->request_code, error->minor_code, error->resourceid);
  std::_Exit(1);
}

}  // namespace

void catchLostDisplay() { XSetIOErrorHandler(displayLost); }

void handleXErrors() { XSetErrorHandler(protocolError); }
