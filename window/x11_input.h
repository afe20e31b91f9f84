// SPDX-License-Identifier: MIT
#pragma once
// Key presses from the X server as the key translator takes them
// (window/key_translation.h): the symbol looked up, the key's own symbol,
// the modifiers the server recorded in the press itself, and the text that
// the locale's input method made of it (dead keys and compose sequences
// included).
//
// Only presses are asked for on the calendar's window, never releases: the
// press carries all there is to know, and a key costs one event, one
// wake-up. The input method is opened once at start; with the locale's
// compose table cached (window/x11_compose_cache.h) that costs well under a
// millisecond.

#include <string>

#include "window/key_translation.h"
#include "window/x11_display.h"

class X11Input {
 public:
  // Opens the input method for `window` (XMODIFIERS's, else Xlib's own);
  // without one, presses are looked up without it.
  X11Input(const X11Display& x, Window window);
  X11Input(const X11Input&) = delete;
  X11Input& operator=(const X11Input&) = delete;

  // The events the input method needs besides the window's own, releases
  // left out.
  long eventMask() const { return eventMask_; }

  // Whether the input method took this event as part of what it composes;
  // such an event is not the program's.
  bool filter(XEvent& event);

  // A press of the calendar's window, through the input method. `text`
  // holds the press's text for as long as the result is used.
  PressedKey pressOf(XKeyEvent& event, std::string& text);
  // A press of another window (the report box), looked up on its own.
  PressedKey plainPressOf(XKeyEvent& event);

  // The keyboard map changed: the modifiers are found anew.
  void mappingChanged(XEvent& event);

 private:
  KeyModifiers modifiersOf(unsigned state) const;
  std::uint32_t baseSymbolOf(const XKeyEvent& event) const;
  void findModifierMasks();

  const X11Display& x_;
  XIM method_ = nullptr;
  XIC context_ = nullptr;
  long eventMask_ = 0;
  // Which of the X modifiers Mod1 to Mod5 carry Alt and NumLock depends on
  // the keyboard map.
  unsigned altMask_ = 0;
  unsigned numLockMask_ = 0;
};
