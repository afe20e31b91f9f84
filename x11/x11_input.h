// SPDX-License-Identifier: MIT
#pragma once
// Key presses from the X server as the key translator takes them
// (keysyms/key_translation.h): the symbol looked up, the key's own symbol,
// the modifiers the server recorded in the press itself, and the text that
// the locale's input method made of it (dead keys and compose sequences
// included).
//
// Only presses are asked for on the calendar's window, never releases: the
// press carries all there is to know, and a key costs one event, one
// wake-up. The input method (the locale's compose table, cached by
// x11/compose_cache.h) is opened once the first frame is out, or at
// the first key if that comes sooner, and the keyboard's modifiers are
// found then (two round trips: the modifier map and the keyboard's map):
// the window shows its screen without waiting for either.
//
// An input method server (XMODIFIERS's) is another program, which may go
// away or stop answering at any time. When it goes away, Xlib closes the
// method and its input context: the presses are looked up without one, and
// the method is taken again as soon as a server says that it is back. A
// press passed to a server waits for its answer, and nothing can cut that
// wait short; a server that kept a press longer than InputMethodPatience is
// not asked again: the method is closed and the presses are looked up
// without it for the rest of the run, so that the window never waits for
// that server twice. (Xlib's watch for a server's start would ask the
// server at once, and could wait for it again.) A close request ends the
// program even while it waits (x11/close_requests.h).

#include <chrono>
#include <string>

#include "keysyms/key_translation.h"
#include "x11/x11_display.h"

// Far longer than any server that works takes for a press (milliseconds,
// a tenth of a second on a busy machine), and short enough that a person
// still sees one stuck key as a stuck key.
constexpr std::chrono::milliseconds InputMethodPatience{1000};

class X11Input {
 public:
  // Input for `window`, which listens to `windowEvents`.
  X11Input(const X11Display& x, Window window, long windowEvents);
  X11Input(const X11Input&) = delete;
  X11Input& operator=(const X11Input&) = delete;

  // Finds the keyboard's modifiers and opens the input method (XMODIFIERS's,
  // else Xlib's own) in the locale's character type, or the C locale's
  // where Xlib has none for it, and has the window listen to the events it
  // needs as well, releases left out; without one, presses are looked up
  // without it. Once, before the first press is looked up; true once done.
  void openInputMethod();
  bool inputMethodTried() const { return tried_; }

  // Whether the input method took this event as part of what it composes;
  // such an event is not the program's. Also where Xlib learns that the
  // server went away or came back.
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
  // Opens the input method as the locale's modifiers say and gives the
  // window an input context of it.
  void takeMethod();
  // Closes a method whose server kept a press too long.
  void giveUpMethod();
  // What Xlib's callbacks noted, acted on once Xlib has returned.
  void followServer();
  static void methodDestroyed(XIM method, XPointer self, XPointer);
  static void serverStarted(Display* display, XPointer self, XPointer);

  const X11Display& x_;
  Window window_;
  long windowEvents_;
  bool tried_ = false;
  XIM method_ = nullptr;
  XIC context_ = nullptr;
  bool methodLost_ = false;     // the server went away: Xlib closed the method
  bool serverWatched_ = false;  // a server's start is waited for
  bool serverStarted_ = false;  // a server started since
  // Which of the X modifiers Mod1 to Mod5 carry Alt and NumLock depends on
  // the keyboard map.
  unsigned altMask_ = 0;
  unsigned numLockMask_ = 0;
};
