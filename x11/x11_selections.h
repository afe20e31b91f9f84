// SPDX-License-Identifier: MIT
#pragma once
// A selection owned with text of the screen: CLIPBOARD after a copy, PRIMARY
// after a selection with the mouse. The program answers other clients' requests for it from its event loop,
// in the forms that X clients ask for (TARGETS, TIMESTAMP, UTF8_STRING,
// TEXT, and STRING, which is ISO 8859-1). The text is a screen's, a few
// kilobytes: every answer fits in one property, never in pieces.

#include <string>

#include "x11/x11_display.h"

class X11ClipboardOwner {
 public:
  // `selection`: the atom of CLIPBOARD or of PRIMARY.
  X11ClipboardOwner(const X11Display& x, Window window, Atom selection)
      : x_(x), window_(window), selection_(selection) {}

  Atom selection() const { return selection_; }

  // Takes the selection with this text, as of the key press at `time`
  // (ICCCM 2.1: never CurrentTime).
  void own(std::string text, Time time);
  // Answers another client's request: the text in the form asked for, or a
  // refusal for any other form, another selection, or once it was lost. The
  // answer goes to the requestor's window; a requestor gone by the time the
  // server reads it (it exited or gave up), or one that was never there,
  // loses its answer and nothing else happens (x11/x11_errors.h).
  void serve(const XSelectionRequestEvent& request);
  // Another client took the selection.
  void lose(const XSelectionClearEvent& clear);

 private:
  // Writes the form `target` of the text to the requestor's property; false
  // for a form the program does not give.
  bool answer(Window requestor, Atom property, Atom target);

  const X11Display& x_;
  Window window_;
  Atom selection_;
  std::string text_;  // UTF-8
  Time ownedSince_ = CurrentTime;
  bool owned_ = false;
};
