// SPDX-License-Identifier: MIT
#pragma once
// A key stroke (one press of a key) as every face hands it to the key rule
// (host/key_rule.h), whatever its platform calls keys: a named key or a
// character, the key's own cap, the modifiers held and the text the press
// typed. Each face has one table from its native codes to this (X keysyms in x11/, curses codes
// and characters in terminal/, DOM key names in web/); what a press does is
// decided once, by the rule.

#include <string_view>

// The modifiers held when the key went down. One definition for the whole
// program; a platform that does not tell one leaves it false.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;       // Alt itself, never the AltGr of many layouts
  bool altGraph = false;  // AltGr, which types characters such as @
  bool meta = false;      // the logo key
  bool numLock = false;
};

// The keys the rule knows by name; any other key is a character, or of no
// use to the calendar (None).
enum class NamedKey : unsigned char {
  None,
  Enter,
  Backspace,
  Tab,
  BackTab,  // Shift+Tab where the platform gives it a key of its own
  Escape,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  Begin,  // the keypad's 5 without NumLock
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Pause,        // Pause, Break, Cancel
  NoCharacter,  // a key that yields no character and has no name here
};

// One key: named, or a character key with its character (a letter in the
// case it was looked up in); on the keypad or not.
struct KeyName {
  NamedKey named = NamedKey::None;
  char32_t character = 0;
  bool keypad = false;
};

struct KeyStroke {
  // As looked up: Shift, NumLock and the layout's levels applied (Shift+Tab
  // may be BackTab, the keypad's 7 with NumLock is the character 7).
  KeyName key;
  // The key's own first level, what its cap says (the same key with Shift
  // held is still `c`, `=`); where the platform does not tell it, as `key`.
  KeyName cap;
  // Where the cap shows no Latin letter (another script's layout), the
  // letter a to z at the key's place, for Ctrl and Alt; 0 where none or
  // unknown.
  char placeLetter = 0;
  KeyModifiers modifiers;
  // UTF-8 that the press typed, control characters included.
  std::string_view text;
};
