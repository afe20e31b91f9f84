// SPDX-License-Identifier: MIT
#pragma once
// Key presses from the X server as the key translator takes them
// (x11/key_translation.h): the symbol looked up, the key's own symbol,
// the modifiers the server recorded in the press itself, and the text that
// the locale's input method made of it (dead keys and compose sequences
// included).
//
// Only presses are asked for on the calendar's window, never releases: the
// press carries all there is to know, and a key costs one event, one
// wake-up. The input method (the locale's compose table, cached by
// x11/compose_cache.h) is opened once the first frame is out, or at
// the first key if that comes sooner: the window shows its screen without
// waiting for it.

#include <string>

#include "x11/key_translation.h"
#include "x11/x11_display.h"

class X11Input {
 public:
  // Input for `window`, which listens to `windowEvents`.
  X11Input(const X11Display& x, Window window, long windowEvents);
  X11Input(const X11Input&) = delete;
  X11Input& operator=(const X11Input&) = delete;

  // Opens the input method (XMODIFIERS's, else Xlib's own) in the locale's
  // character type, or the C locale's where Xlib has none for it, and has
  // the window listen to the events it needs as well, releases left out;
  // without one, presses are looked up without it. Once; true once done.
  void openInputMethod();
  bool inputMethodTried() const { return tried_; }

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
  Window window_;
  long windowEvents_;
  bool tried_ = false;
  XIM method_ = nullptr;
  XIC context_ = nullptr;
  // Which of the X modifiers Mod1 to Mod5 carry Alt and NumLock depends on
  // the keyboard map.
  unsigned altMask_ = 0;
  unsigned numLockMask_ = 0;
};
