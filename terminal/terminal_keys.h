#pragma once
// Turns what ncurses reads from the terminal into type-ahead keys, report box
// keys and stop requests. Pure translation: no curses call, no terminal.
//
// ncurses decodes the escape sequences of cursor and function keys into key
// codes itself (keypad mode), and gives characters as wide characters in the
// program's UTF-8 locale. What it leaves to us: Alt+key, which a terminal
// sends as Escape followed by the key, and a lone Escape, which is a key only
// once nothing follows it.

#include <array>
#include <cstddef>
#include <span>

#include "dialogue/report_dialog.h"
#include "screen/key.h"

// One result of get_wch: a key code (KEY_CODE_YES), or a character.
struct TerminalRead {
  bool isKeyCode = false;
  int value = 0;  // the KEY_ code, or the character's code point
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
  bool stopRequested = false;  // Ctrl+C
  bool resized = false;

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
};
