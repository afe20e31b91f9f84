// SPDX-License-Identifier: MIT
#pragma once
// The window's key presses on Windows as the key rule takes them
// (host/key_rule.h): a virtual-key code from WM_KEYDOWN or WM_SYSKEYDOWN,
// with its extended-key flag, the characters that TranslateMessage made of
// the press (WM_CHAR, WM_SYSCHAR) and the modifiers held, to the program's
// neutral key stroke. Pure: no window; the numbers are Windows' documented
// virtual-key codes (win32/virtual_keys.h).
//
// The cursor block and the keypad share virtual-key codes: a cursor key
// without the extended flag is the keypad's (NumLock off), as Enter with it
// is the keypad's Enter. Windows sends AltGr as the right Alt with the left
// Ctrl: a press with both that types a character is AltGr, not Ctrl+Alt.

#include <cstdint>
#include <string_view>

#include "host/key_rule.h"
#include "host/key_stroke.h"

struct VirtualKeyPress {
  std::uint32_t virtualKey = 0;
  bool extended = false;  // bit 24 of the message's lParam
  // The key's own character, unshifted, as MapVirtualKeyW(MAPVK_VK_TO_CHAR)
  // gives it (letters in upper case, a dead key with its top bit set); 0
  // for a key without one.
  std::uint32_t capCharacter = 0;
  bool shift = false;
  bool ctrl = false;      // either Ctrl
  bool leftCtrl = false;  // the one Windows adds to AltGr
  bool alt = false;       // either Alt
  bool rightAlt = false;
  bool numLock = false;
  std::string_view text{};  // UTF-8 of the characters the press typed, control characters included
};

// A virtual-key code as the rule names keys: the cursor block, the keypad,
// F1 to F12, Pause and Break; `cap` names a character key by its own
// character, 0 if none.
KeyName keyNameOfVirtualKey(std::uint32_t virtualKey, bool extended, char32_t cap);

KeyStroke keyStrokeOf(const VirtualKeyPress& press);

// What the window adds to the rule: its own commands (copy, paste, the
// scale, fullscreen).
constexpr FaceKeys WindowKeys{.windowCommands = true};

inline KeyOutcome translateKeyPress(const VirtualKeyPress& press) {
  return outcomeOfKey(keyStrokeOf(press), WindowKeys);
}
