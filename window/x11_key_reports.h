// SPDX-License-Identifier: MIT
#pragma once
// The X server's own record of each key press, where SDL runs on X11.
//
// SDL 2.26 works out its modifiers from the presses and releases it sees,
// and it throws a release away when a press of the same key less than 2 ms
// later is already in Xlib's queue, even many events further on: it takes
// the pair for an auto-repeat. Keys sent at full speed make such pairs, so
// SDL loses modifier releases and reports Ctrl, Alt or Shift that nobody
// holds any more. Looking for that press it searches Xlib's queue on every
// release, so a backlog of N events costs about N * N steps (45,000 keys
// took 15 s of processor time). The X server, though, attaches to every key
// press the modifiers held at that very moment, which no backlog can make
// stale; with those, the program needs no releases at all.

#include <SDL.h>

#include <optional>

#include "window/key_translation.h"

struct SDL_SysWMmsg;

class X11KeyReports {
 public:
  // Where `window` is an X11 window: has SDL pass every X event on as an
  // SDL_SYSWMEVENT, and stops the X server from sending the window key
  // releases, so SDL's walk of the queue never happens. Returns false, and
  // changes nothing, under any other video driver.
  bool start(SDL_Window* window);

  // The modifiers held at the key press that this X event is, or nothing
  // when it is not a key press on the window.
  std::optional<PressModifiers> keyPress(const SDL_SysWMmsg& message);

 private:
  void findModifierMasks();

  void* display_ = nullptr;  // Xlib's Display, kept out of this header
  unsigned long window_ = 0;
  // Which of the X modifiers Mod1 to Mod5 carry Alt and NumLock depends on
  // the keyboard map; read again after the map changes.
  unsigned int altMask_ = 0;
  unsigned int numLockMask_ = 0;
  bool masksKnown_ = false;
};
