// SPDX-License-Identifier: MIT
#pragma once
// Turns one key press of the window into type-ahead keys, a stop request or a
// command of the window's own. Pure translation: it keeps no state, no queue,
// and touches no display; the press arrives whole, with the modifiers the X
// server recorded at that very moment and the text the input method made of
// it, so no later event has to be matched with it.
//
// Keys are named by X keysyms (the protocol's numbers, <X11/keysym.h>): the
// symbol the press looked up (Shift, NumLock and the layout's levels applied:
// Shift+Tab is ISO_Left_Tab, the keypad's 7 is KP_7 with NumLock and KP_Home
// without) and the key's own, first-level symbol (what its cap says: the
// same key with Shift held is still `c`, `equal`, `KP_Insert`).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "screen/key.h"
#include "x11/window_command.h"

// The modifiers held when the key went down, as the X server recorded them
// in the press itself.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;  // Alt itself, never the AltGr (ISO_Level3_Shift) of many layouts
  bool numLock = false;
};

struct PressedKey {
  std::uint32_t symbol = 0;      // as looked up; 0 (NoSymbol) for a text the input method composed
  std::uint32_t baseSymbol = 0;  // the key's first level in the layout's current group; 0 likewise
  KeyModifiers modifiers;
  std::string_view text;  // UTF-8 that the press typed, control characters included
};

// The most keys one press brings: an input method may commit a few
// characters at once; the type-ahead buffer holds 15 anyway.
constexpr std::size_t MaximumKeysOfOnePress = 32;

// What one press typed. A fixed array: translating a key never needs memory,
// so a storm of keys that the type-ahead buffer drops anyway costs little.
struct KeyboardInput {
  std::array<Key, MaximumKeysOfOnePress> keys{};
  std::size_t count = 0;
  bool stopRequested = false;
  WindowCommand command = WindowCommand::None;

  std::span<const Key> typed() const { return {keys.data(), count}; }
  void add(Key key) {
    if (count < keys.size()) keys[count++] = key;
  }
};

// Alt+F4 and Ctrl+Break: keys that ask the program to stop, in any of its
// windows. Without a window manager nobody turns them into a close request:
// the program does it itself. Either Alt key counts for Alt+F4.
bool requestsStop(const PressedKey& press);

// The command this press gives, if any: Ctrl+Insert and Ctrl+Shift+C copy,
// Shift+Insert and Ctrl+Shift+V paste, Ctrl with plus (or equal, the plus
// key of layouts where plus needs Shift, or the keypad's plus), minus and 0
// step the scale, Alt+Enter toggles fullscreen.
WindowCommand windowCommandOf(const PressedKey& press);

// The keys, stop request and command of one press, in this order of
// precedence: a stop, a command (whose text, such as the + of Ctrl+Plus, is
// its own), Alt+letter (one extended key, its letter dropped), a control code
// (Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl+letter 1 to 26), an
// extended key (arrows, Home, End, Insert, Delete, Page Up and Down, F1 to
// F12, Shift+Tab, the keypad's cursor keys), and else the text's characters
// in code page 437: those it has no code for, and control characters that
// a key does not stand for as above, type nothing.
KeyboardInput translateKeyPress(const PressedKey& press);
