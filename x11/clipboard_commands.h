// SPDX-License-Identifier: MIT
#pragma once
// Copy and paste through the desktop's clipboard (the CLIPBOARD selection),
// and through the mouse's selection (PRIMARY): the mouse's selection owned
// as it is made, and the middle button's paste, read and typed as the
// clipboard's is. The keys and the buttons ask for them while the loop
// takes the X server's events; the loop serves them once it has taken them
// all, so that a copy takes the screen as drawn, before a paste asked for in
// the same round types anything.
//
// A copy owns the selection with the screen's text (x11/
// x11_selections.h). A paste is read without waiting for the clipboard's
// owner (x11/x11_clipboard_reader.h): the loop watches
// answerDescriptor() and wakes by giveUpTime() while it is out.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "host/calendar_host.h"
#include "host/window_command.h"
#include "screen/text_screen.h"
#include "x11/x11_clipboard_reader.h"
#include "x11/x11_selections.h"

class ClipboardCommands {
 public:
  using Clock = std::chrono::steady_clock;

  ClipboardCommands(const X11Display& x, Window window, CalendarHost& console)
      : console_(console), owner_(x, window, x.atoms.clipboard), primary_(x, window, XA_PRIMARY), reader_(x.display) {}

  // Remembers a Copy or a Paste given by the key press at `time`; other
  // commands are not this class's.
  void request(WindowCommand command, Time time);
  // Owns PRIMARY with this text, selected with the mouse by the event at
  // `time`, at once.
  void ownPrimary(std::string text, Time time);
  // Remembers a paste of PRIMARY (the middle button).
  void requestPrimaryPaste() { primaryPasteRequested_ = true; }

  // Copies `shown`, the screen as drawn, then pastes: the keys go to the
  // console, which types them in as the calendar takes them; that is when
  // the owner's text has come whole, in this or a later call. True when it
  // did something.
  bool serve(const TextScreen& shown);

  // Another client's request for, or its taking of, either selection.
  void serve(const XSelectionRequestEvent& request);
  void lose(const XSelectionClearEvent& clear);

  // While a paste is being read: the descriptor that the owner's answers
  // come on and the time at which the paste is given up; -1 and nothing
  // otherwise.
  int answerDescriptor() const { return reader_.descriptor(); }
  std::optional<Clock::time_point> giveUpTime() const;

 private:
  void paste(std::string_view text);

  CalendarHost& console_;
  X11ClipboardOwner owner_;
  X11ClipboardOwner primary_;
  X11ClipboardReader reader_;
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
  bool primaryPasteRequested_ = false;
  Time copyTime_ = CurrentTime;
};
