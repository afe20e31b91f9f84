// SPDX-License-Identifier: MIT
#pragma once
// A window's key presses as the key rule takes them (host/key_rule.h):
// X keysyms, the protocol's numbers (<X11/keysym.h>), to the program's
// neutral key press, for the X11 window (Xlib's keysyms) and the Wayland
// window (xkbcommon's, the same numbers). Pure: no display; the press
// arrives whole, with the modifiers recorded at that very moment (by the X
// server, or the xkb state) and the text the input method or compose table
// made of it, so no later event has to be matched with it.
//
// Each press has two symbols: the one it looked up (Shift, NumLock and the
// layout's levels applied: Shift+Tab is ISO_Left_Tab, the keypad's 7 is KP_7
// with NumLock and KP_Home without) and the key's own, first-level symbol
// (what its cap says: the same key with Shift held is still `c`, `equal`,
// `KP_Insert`).

#include <cstdint>
#include <string_view>

#include "host/key_rule.h"
#include "host/key_stroke.h"

struct PressedKey {
  std::uint32_t symbol = 0;      // as looked up; 0 (NoSymbol) for a text the input method composed
  std::uint32_t baseSymbol = 0;  // the key's first level in the layout's current group; 0 likewise
  KeyModifiers modifiers;        // Alt is Alt itself, never AltGr (ISO_Level3_Shift)
  std::string_view text;         // UTF-8 that the press typed, control characters included
};

// A keysym as the rule names keys: the cursor block, the function keys
// F1 to F12, the keypad's keys, Pause and Break, and the Latin-1 characters.
KeyName keyNameOfSymbol(std::uint32_t symbol);

KeyStroke keyStrokeOf(const PressedKey& press);

// What the window adds to the rule: its own commands (copy, paste, the
// scale, fullscreen).
constexpr FaceKeys WindowKeys{.windowCommands = true};

// The keys, report key, stop request and command of one press.
inline KeyOutcome translateKeyPress(const PressedKey& press) { return outcomeOfKey(keyStrokeOf(press), WindowKeys); }
