// SPDX-License-Identifier: MIT
#pragma once
// The one rule that makes of a key press (host/key_stroke.h) what it does:
// type-ahead keys for the calendar, a report box's key, a stop, a
// suspension, or a command of the window's own. Pure: it keeps no state and
// needs no memory. Where the faces differ on purpose (the terminal's Ctrl+C,
// the browser's own keys), the face says so in its FaceKeys, not in a rule
// of its own.
//
// Precedence, first match wins:
//  1. Ctrl+Break (Pause, Break, Cancel) stops;
//  2. a key the platform keeps for itself (FaceKeys::keptByPlatform) is not
//     the calendar's at all;
//  3. where the face has job control, Ctrl+C stops and Ctrl+Z suspends;
//  4. Alt+F4 stops;
//  5. where the face has window commands: Ctrl+Insert and Ctrl+Shift+C copy,
//     Shift+Insert and Ctrl+Shift+V paste, Ctrl with plus (or equal, or the
//     keypad's plus), minus and 0 step the scale, Alt+Enter toggles
//     fullscreen; the command's own text (the + of Ctrl+Plus) types nothing;
//  6. Alt+letter (not AltGr) is one extended key, its letter dropped;
//  7. Enter 13, Backspace 8, Tab 9, Escape 27; Shift+Tab an extended key;
//  8. Ctrl+letter (not AltGr) is its control code, 1 to 26;
//  9. the arrows, Home, End, Insert, Delete, Page Up and Down, F1 to F12,
//     the keypad's cursor keys: one extended key;
// 10. else the text's characters, in code page 437: those it has no code
//     for type nothing, and so do control characters, which come with the
//     keys that stand for them (unless the face says they are keys).
// A report box's key is told beside the keys, from step 4 on: Enter, Space,
// Escape, Tab, Shift+Tab, Left, Right, and Y and N without Ctrl or Alt.

#include <array>
#include <cstddef>
#include <span>

#include "dialogue/report_dialog.h"
#include "host/key_stroke.h"
#include "host/window_command.h"
#include "screen/key.h"

// What a face's platform adds to the rule or keeps from it.
struct FaceKeys {
  // Copy, paste, the scale and fullscreen are keys of the face (a window of
  // its own); elsewhere those keys type what they type.
  bool windowCommands = false;
  // Ctrl+C stops and Ctrl+Z suspends, as a terminal's line discipline does.
  bool jobControl = false;
  // Control characters in a press's text are keys of their own (a terminal
  // sends nothing else for Ctrl+\ and its like).
  bool controlTextTypes = false;
  // A character that is the glyph of a control code (☺ is 1, ♪ is 13) types
  // that code; false where such text can only come from a paste that was
  // not marked as one (a terminal), and must not act as a key.
  bool controlGlyphsType = true;
  // Keys that stay the platform's own (the browser's copy, tab and zoom
  // keys); null: none.
  bool (*keptByPlatform)(const KeyStroke& stroke) = nullptr;
};

// The most keys one press brings: an input method may commit a few
// characters at once; the type-ahead buffer holds 15 anyway.
constexpr std::size_t MaximumKeysOfOnePress = 32;

// What one press does. A fixed array: a key never needs memory, so a storm
// of keys that the type-ahead buffer drops anyway costs little.
struct KeyOutcome {
  std::array<Key, MaximumKeysOfOnePress> keys{};
  std::size_t count = 0;
  ReportKey reportKey = ReportKey::Other;
  bool stopRequested = false;
  bool suspendRequested = false;
  WindowCommand command = WindowCommand::None;
  // The face acts on it: a platform that would act too (a browser) must not.
  bool taken = false;

  std::span<const Key> typed() const { return {keys.data(), count}; }
  void add(Key key) {
    if (count < keys.size()) keys[count++] = key;
  }
};

// The letter a to z of the key for Ctrl and Alt: the cap's, else the one at
// its place; 0 for none.
char letterOf(const KeyStroke& stroke);

KeyOutcome outcomeOfKey(const KeyStroke& stroke, const FaceKeys& face);
