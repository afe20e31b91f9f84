// SPDX-License-Identifier: MIT
#include "x11/close_requests.h"

#include <X11/Xlibint.h>

#include <cstdlib>

namespace {

// What the converter looks for; set once, before any event can come.
struct CloseRequestWatch {
  Window window = 0;
  Atom protocols = 0;
  Atom deleteWindow = 0;
  Bool (*nextConverter)(Display*, XEvent*, xEvent*) = nullptr;
};
CloseRequestWatch watch;

// Xlib's converter of ClientMessage events from the wire, with a look at
// what it made. Called inside Xlib, with the display locked: nothing here
// calls Xlib.
Bool convertClientMessage(Display* display, XEvent* event, xEvent* wire) {
  const Bool converted = watch.nextConverter(display, event, wire);
  const XClientMessageEvent& message = event->xclient;
  if (converted == True && message.type == ClientMessage && message.window == watch.window &&
      message.message_type == watch.protocols && message.format == 32 &&
      static_cast<Atom>(message.data.l[0]) == watch.deleteWindow) {
    std::_Exit(0);
  }
  return converted;
}

}  // namespace

void endAtCloseRequest(const X11Display& x, Window window) {
  watch.window = window;
  watch.protocols = x.atoms.wmProtocols;
  watch.deleteWindow = x.atoms.wmDeleteWindow;
  watch.nextConverter = XESetWireToEvent(x.display, ClientMessage, convertClientMessage);
}
