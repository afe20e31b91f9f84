// SPDX-License-Identifier: MIT
#pragma once
// Turns the window's keyboard events into type-ahead keys and stop requests.
// Pure translation: it keeps no queue and touches no window.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "screen/key.h"
#include "window/window_command.h"

// The most keys one event can bring: one per byte of an SDL_TEXTINPUT text.
constexpr std::size_t MaximumKeysOfOneEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE;

// What one event typed. A fixed array: translating a key never needs memory,
// so a storm of keys that the type-ahead buffer drops anyway costs little.
struct KeyboardInput {
  std::array<Key, MaximumKeysOfOneEvent> keys{};
  std::size_t count = 0;
  bool stopRequested = false;
  WindowCommand command = WindowCommand::None;

  std::span<const Key> typed() const { return {keys.data(), count}; }
  void add(Key key) {
    if (count < keys.size()) keys[count++] = key;
  }
};

// The modifiers of one key press as the window system itself reports them:
// those held down when the key went down, in its own record made at that
// moment, not SDL's bookkeeping of presses and releases.
struct PressModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;  // Alt itself, not the AltGr of many layouts
  bool numLock = false;
};

// Alt+F4 and Ctrl+Break: keys that ask the program to stop, in any of its
// windows. Without a window manager nobody turns them into a close request:
// the program does it itself. Any Alt counts for Alt+F4.
bool requestsStop(const SDL_Keysym& key);

// The command this key press gives, if any.
WindowCommand windowCommandOf(const SDL_Keysym& key);

class KeyTranslator {
 public:
  // Where the window system reports each key press ahead of SDL's events for
  // it (X11), call this for every report, and only then: from the first
  // report on, SDL's modifiers are never used again. The press events that
  // follow a report take its modifiers; a press without a report of its own
  // (one that an input method handled) counts as made with none held, so
  // it can never be a stop or a control code.
  void keyPressReported(const PressModifiers& modifiers);

  // A key press (or its auto-repeat). Keys that type text give nothing here;
  // their characters arrive through textTyped.
  KeyboardInput keyPressed(const SDL_Keysym& key);
  void keyReleased();

  // Text typed: usually made of the key press just before it, but a key that
  // SDL has no code for brings its text without any press event.
  KeyboardInput textTyped(std::string_view utf8);

 private:
  // Set by an Alt+letter or Ctrl+letter press, which is a key of its own: the
  // window system may still deliver the plain letter as text right after the
  // press, before any other key event, and that must not add a second key.
  bool dropTextOfThisPress_ = false;
  bool pressesAreReported_ = false;
  std::optional<PressModifiers> reported_;  // for the press events still to come
};
