// SPDX-License-Identifier: MIT
#include "window/keyboard_events.h"

#include <SDL_syswm.h>

#include <utility>

#include "window/x11_window_gone.h"

KeyboardEvents::KeyboardEvents(SDL_Window* window, CalendarSession& session, std::function<void(WindowCommand)> command)
    : windowId_(SDL_GetWindowID(window)), session_(session), command_(std::move(command)) {
  reports_.start(window);
  // SDL keeps this bare pointer, so the object must stay at its address until the destructor
  // clears the filter.
  SDL_SetEventFilter(&KeyboardEvents::filter, this);
}

KeyboardEvents::~KeyboardEvents() { SDL_SetEventFilter(nullptr, nullptr); }

int SDLCALL KeyboardEvents::filter(void* keyboard, SDL_Event* event) {
  // SDL drops an event when its filter returns 0, so a taken event never reaches the queue.
  return static_cast<KeyboardEvents*>(keyboard)->take(*event) ? 0 : 1;
}

bool KeyboardEvents::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      // The modifiers are held in the translator until the SDL key press that follows uses them
      // up.
      if (const auto modifiers = reports_.keyPress(*event.syswm.msg)) translator_.keyPressReported(*modifiers);
      // The event loop ends the program when another client destroyed a window of it.
      return !reportsWindowDestroyed(*event.syswm.msg);
    case SDL_KEYDOWN:
      if (event.key.windowID != windowId_) return false;
      enter(translator_.keyPressed(event.key.keysym));
      return true;
    case SDL_KEYUP:
      if (event.key.windowID != windowId_) return false;
      translator_.keyReleased();
      return true;
    case SDL_TEXTINPUT:
      if (event.text.windowID != windowId_) return false;
      enter(translator_.textTyped(event.text.text));
      return true;
    default:
      return false;
  }
}

// The translator returns early for a stop or a window command, so one input brings a stop, a
// command or keys, never a mixture. Keys enter the session in the order they were typed.
void KeyboardEvents::enter(const KeyboardInput& input) {
  if (input.stopRequested) session_.requestStop();
  // WindowCommand{} is None, a name that Xlib's headers take for a macro.
  if (input.command != WindowCommand{}) command_(input.command);
  for (const Key key : input.typed()) session_.enterKey(key);
}
