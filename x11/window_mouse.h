// SPDX-License-Identifier: MIT
#pragma once
// The mouse on the calendar's window, as in the terminals of X11: the first
// button selects cells (desktop/mouse_selection.h), owned as PRIMARY when
// it comes up; the middle button pastes PRIMARY, read and typed as the
// clipboard's paste is (x11/clipboard_commands.h). The window asks for
// motion only while the first button is down, so a pointer that merely
// moves wakes nothing. While a report is up the calendar's window takes
// no mouse at all: the box has its own.

#include "desktop/mouse_selection.h"
#include "desktop/screen_placement.h"
#include "x11/clipboard_commands.h"
#include "x11/x11_headers.h"

class WindowMouse {
 public:
  explicit WindowMouse(ClipboardCommands& clipboard) : clipboard_(clipboard) {}

  // A ButtonPress, MotionNotify or ButtonRelease of the calendar's window
  // showing `screen` placed so. True when what is shown changed.
  bool handle(const XEvent& event, const TextScreen& screen, const ScreenPlacement& placement, bool reportUp);

  // The screen to paint: `screen` with the selection in reverse video while
  // its cells are those the selection was made on (a change of them is a
  // change of the calendar's screen, painted anyway: the painter's damage
  // rule puts the cells that lose the highlight with it).
  const TextScreen& shown(const TextScreen& screen);

 private:
  ClipboardCommands& clipboard_;
  MouseSelection selection_;
  TextScreen shown_;  // the screen with the selection, while there is one
};
