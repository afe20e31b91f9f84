// SPDX-License-Identifier: MIT
#pragma once
// Turns the keys read from the terminal into type-ahead keys, report box
// keys, stop and suspend requests. Pure translation: no curses call, no
// terminal.
//
// The input decoder has turned the escape sequences of cursor and function
// keys into curses' key codes, and UTF-8 into characters. What is left here:
// Alt+key, which a terminal sends as Escape followed by the key, and a lone
// Escape, which is a key only once nothing follows it. Pasted characters
// become keys by the rules of any paste (screen/clipboard_text.h).

#include <array>
#include <cstddef>
#include <span>

#include "dialogue/report_dialog.h"
#include "screen/clipboard_text.h"
#include "screen/key.h"

// One key read: a curses key code, or a character, typed or pasted.
struct TerminalRead {
  bool isKeyCode = false;
  int value = 0;  // the KEY_ code, or the character's code point
  bool pasted = false;
};

// One key as the calendar and as a report box take it.
struct TerminalKey {
  Key key;
  ReportKey reportKey = ReportKey::Other;
  friend bool operator==(const TerminalKey&, const TerminalKey&) = default;
};

// What one read gave: at most an Escape held back from before, and a key.
struct TerminalInput {
  std::array<TerminalKey, 2> keys{};
  std::size_t count = 0;
  bool stopRequested = false;     // Ctrl+C
  bool suspendRequested = false;  // Ctrl+Z: the shell's job control takes the terminal back
  bool resized = false;
  bool pasted = false;  // the keys are a paste's, to go in at the calendar's pace

  std::span<const TerminalKey> typed() const { return {keys.data(), count}; }
  void add(TerminalKey key) {
    if (count < keys.size()) keys[count++] = key;
  }
};

class TerminalKeyTranslator {
 public:
  TerminalInput translate(TerminalRead read);
  // Nothing more is waiting to be read: an Escape held back is a key of its own.
  TerminalInput endOfInput();

 private:
  bool escapePending_ = false;  // an Escape that may begin Alt+key
  PastedTextKeys pastedKeys_;
};
