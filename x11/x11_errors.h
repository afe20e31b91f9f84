// SPDX-License-Identifier: MIT
#pragma once
// What happens when the X server goes away or reports an error.

#include <X11/Xlib.h>

// From before the display is opened: a lost display ends the program at
// once with exit status 0, like closing the window, rather than through
// Xlib's own handler, which prints its complaint and exits with status 1.
// Xlib calls it only for a connection that was made: a display that cannot
// be reached at all is no display. A client that kills the program's
// connection (xkill) ends it the same way.
void catchLostDisplay();

// Once the windows are made: a protocol error is a fault of the program (or
// another client destroyed a window of it), printed on stderr, and ends it
// with status 1. Two kinds of error are no fault and are let pass:
// - a window that stops being viewable between the program's request to
//   focus it and the server reading it (a window manager minimising it
//   meanwhile) makes the request fail with BadMatch, a race that every X
//   client meets;
// - requests on another client's window (ForeignWindowRequests below).
void handleXErrors();

// While one lives, the requests made on `display` are made on a window of
// another client, named by that client: the requestor of a selection. The
// window may be gone by the time the server reads them (the client exited
// or gave up), or never have been one, and the names it gave (a property,
// a target) may be none the server knows: BadWindow, BadAtom, BadValue,
// BadMatch and BadAlloc from these requests are that client's affair, and
// the program goes on. The requests are known by their sequence numbers,
// from the first made in the scope to the last; an error that the server
// reports later for one of them is still recognised.
class ForeignWindowRequests {
 public:
  explicit ForeignWindowRequests(Display* display);
  ~ForeignWindowRequests();
  ForeignWindowRequests(const ForeignWindowRequests&) = delete;
  ForeignWindowRequests& operator=(const ForeignWindowRequests&) = delete;

 private:
  Display* display_;
  unsigned long first_;  // the sequence number of the first request made in the scope
};
