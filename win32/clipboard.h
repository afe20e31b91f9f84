// SPDX-License-Identifier: MIT
#pragma once
// Copy and paste through the Windows clipboard, as Unicode text
// (CF_UNICODETEXT): the screen's text copied as the desktop copies text
// (screen/clipboard_text.h, lines ending in CR LF), and the clipboard's
// text typed in at the calendar's pace with the same rules as every face's
// paste. The keys ask for them while the loop takes the window's messages;
// the loop serves them once it has taken them all, so that a copy takes the
// screen as drawn, before a paste asked for in the same turn types anything.

#include "host/calendar_host.h"
#include "host/window_command.h"
#include "screen/text_screen.h"
#include "win32/windows_headers.h"

class ClipboardCommands {
 public:
  ClipboardCommands(HWND window, CalendarHost& host) : window_(window), host_(host) {}

  // Remembers a Copy or a Paste; other commands are not this class's.
  void request(WindowCommand command);
  // Copies `shown`, the screen as drawn, then pastes what was asked.
  void serve(const TextScreen& shown);

 private:
  HWND window_;
  CalendarHost& host_;
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
};
