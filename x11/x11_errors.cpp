// SPDX-License-Identifier: MIT
#include "x11/x11_errors.h"

#include <X11/Xproto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Sequence numbers of requests made on other clients' windows, from the
// first to the last, whose errors may still come: those up to the last
// request that the server is known to have read are forgotten as new ones
// are added, so the list holds only the few made since the server last
// answered.
struct SequenceRange {
  Display* display;  // each connection numbers its requests on its own
  unsigned long first;
  unsigned long last;
};
std::vector<SequenceRange> foreignRequests;

bool isForeignRequest(Display* display, unsigned long serial) {
  return std::any_of(foreignRequests.begin(), foreignRequests.end(), [display, serial](const SequenceRange& range) {
    return range.display == display && serial >= range.first && serial <= range.last;
  });
}

// What a requestor's window, gone or never one, or the names it gave, make
// the server answer.
bool isRequestorsFault(unsigned char errorCode) {
  return errorCode == BadWindow || errorCode == BadAtom || errorCode == BadValue || errorCode == BadMatch ||
         errorCode == BadAlloc;
}

// Xlib would call exit() here, which runs static destructors under the
// dialogue, suspended in the middle of its run: end at once instead, as
// every other way out of the program does.
int displayLost(Display*) { std::_Exit(0); }

int protocolError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SetInputFocus && error->error_code == BadMatch) return 0;
  if (isRequestorsFault(error->error_code) && isForeignRequest(display, error->serial)) return 0;
  char description[256] = "";
  XGetErrorText(display, error->error_code, description, sizeof description);
  std::fprintf(stderr, "perpetual-calendar: X error: %s (request %d.%d, resource 0x%lx)\n", description,
               error->request_code, error->minor_code, error->resourceid);
  std::_Exit(1);
}

}  // namespace

void catchLostDisplay() { XSetIOErrorHandler(displayLost); }

void handleXErrors() { XSetErrorHandler(protocolError); }

ForeignWindowRequests::ForeignWindowRequests(Display* display) : display_(display), first_(NextRequest(display)) {}

ForeignWindowRequests::~ForeignWindowRequests() {
  const unsigned long next = NextRequest(display_);
  if (next == first_) return;  // none made
  const unsigned long answered = LastKnownRequestProcessed(display_);
  std::erase_if(foreignRequests, [this, answered](const SequenceRange& range) {
    return range.display == display_ && range.last <= answered;
  });
  foreignRequests.push_back({display_, first_, next - 1});
}
