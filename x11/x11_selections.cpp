// SPDX-License-Identifier: MIT
#include "x11/x11_selections.h"

#include <utility>

#include "x11/selection_text.h"
#include "x11/x11_errors.h"

// Keeps one selection's text and hands it to other clients on request. Taking the selection stores
// the text and its time and sets the owned flag, which a matching clear event drops again. Each
// request is checked against that state. The text is then written in the wanted form to a property
// on the requestor's window, and only afterwards does a notice go out, since the requestor reads
// the property once the notice arrives.
void X11ClipboardOwner::own(std::string text, Time time) {
  text_ = std::move(text);
  ownedSince_ = time;
  XSetSelectionOwner(x_.display, selection_, window_, time);
  owned_ = true;
}

// The text stays in memory after a loss; the dropped flag alone makes later requests refused.
void X11ClipboardOwner::lose(const XSelectionClearEvent& clear) {
  if (clear.selection == selection_ && clear.window == window_) owned_ = false;
}

void X11ClipboardOwner::serve(const XSelectionRequestEvent& request) {
  // A request that names no window (a made-up one) has nobody to answer:
  // XSendEvent would take these two values for the window under the
  // pointer and the focused one.
  if (request.requestor == PointerWindow || request.requestor == InputFocus) return;
  // Everything below is done on the requestor's window.
  const ForeignWindowRequests foreign(x_.display);
  XEvent notice{};
  notice.xselection.type = SelectionNotify;
  notice.xselection.requestor = request.requestor;
  notice.xselection.selection = request.selection;
  notice.xselection.target = request.target;
  notice.xselection.time = request.time;
  // Clients before ICCCM 2.0 name no property: the target's name serves.
  const Atom property = request.property != static_cast<Atom>(XNone) ? request.property : request.target;
  // With ownership since 5000, a request stamped 4999 is refused and one stamped 5000 is served;
  // CurrentTime is 0 and would fail the comparison, so it is let through first.
  const bool ours = owned_ && request.selection == selection_ && request.owner == window_ &&
                    (request.time == CurrentTime || request.time >= ownedSince_);
  // The && keeps answer() from writing anything for a refused request; property None in the notice
  // tells the requestor so.
  notice.xselection.property =
      ours && answer(request.requestor, property, request.target) ? property : static_cast<Atom>(XNone);
  XSendEvent(x_.display, request.requestor, False, NoEventMask, &notice);
}

bool X11ClipboardOwner::answer(Window requestor, Atom property, Atom target) {
  const X11Atoms& atoms = x_.atoms;
  if (target == atoms.targets) {
    // Xlib takes format 32 data as an array of long, even where long has 64 bits.
    const long forms[] = {static_cast<long>(atoms.targets), static_cast<long>(atoms.timestamp),
                          static_cast<long>(atoms.utf8String), static_cast<long>(XA_STRING),
                          static_cast<long>(atoms.text)};
    XChangeProperty(x_.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(forms), static_cast<int>(std::size(forms)));
    return true;
  }
  if (target == atoms.timestamp) {
    const long time = static_cast<long>(ownedSince_);
    XChangeProperty(x_.display, requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&time), 1);
    return true;
  }
  // TEXT leaves the form to the owner: UTF-8.
  if (target == atoms.utf8String || target == atoms.text) {
    // The property's type tells a client that asked for TEXT which encoding it got.
    XChangeProperty(x_.display, requestor, property, atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text_.data()), static_cast<int>(text_.size()));
    return true;
  }
  if (target == XA_STRING) {
    const std::string latin1 = latin1OfUtf8(text_);
    XChangeProperty(x_.display, requestor, property, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    return true;
  }
  return false;
}
