// SPDX-License-Identifier: MIT
#pragma once
// The window's keyboard: its events, and the X server's reports where there
// are some, become type-ahead keys and stop requests for the calendar.
//
// They are taken as SDL makes them, from inside its event pump, and never
// join SDL's event queue: the pump reads everything the X server has sent at
// once, so a storm of keys would otherwise fill that queue (65,535 events,
// kept allocated for good), and every event past that, a close request
// included, would be lost.

#include <SDL.h>

#include <functional>

#include "dialogue/calendar_session.h"
#include "window/key_translation.h"
#include "window/window_command.h"
#include "window/x11_key_reports.h"

class KeyboardEvents {
 public:
  // Takes over SDL's event filter, the one SDL_SetEventFilter sets, for as
  // long as this object lives, and starts the X server's key reports when
  // the window is an X11 window. Keys and stop requests go to `session`,
  // which only takes note of them: the event loop lets the calendar run on
  // once the pump is done. Keyboard events of other windows pass on into the
  // queue. `command` gets the window's own key combinations, from inside the
  // filter: it may only take note of them.
  KeyboardEvents(SDL_Window* window, CalendarSession& session, std::function<void(WindowCommand)> command);
  ~KeyboardEvents();
  KeyboardEvents(const KeyboardEvents&) = delete;
  KeyboardEvents& operator=(const KeyboardEvents&) = delete;

 private:
  // SDL calls this for every event it is about to queue, from inside its
  // event pump; other events than the keyboard's and the X server's pass
  // into the queue untouched.
  static int SDLCALL filter(void* keyboard, SDL_Event* event);
  // True when it took the event.
  bool take(const SDL_Event& event);
  void enter(const KeyboardInput& input);

  Uint32 windowId_;
  CalendarSession& session_;
  std::function<void(WindowCommand)> command_;
  KeyTranslator translator_;
  X11KeyReports reports_;
};
