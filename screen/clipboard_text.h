// SPDX-License-Identifier: MIT
#pragma once
// The text screen as clipboard text, and clipboard text as typed keys. The
// clipboard holds UTF-8; the screen and the keys hold code page 437 codes.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.h"
#include "screen/text_screen.h"

// One row as a line of UTF-8, each code as the character the font draws for
// it, without the blanks at its end.
std::string utf8LineOfRow(const std::array<Cell, ScreenColumns>& row);
// The same for a part of a row (a mouse selection's first or last row).
std::string utf8LineOfCells(std::span<const Cell> cells);

// The 25 rows as lines of UTF-8 joined by line feeds, each code as the
// character the font draws for it. Blanks at the end of a line and empty
// lines at the end of the screen are left out, as a user pasting the text
// elsewhere expects; no line feed follows the last line.
std::string clipboardTextOfScreen(const TextScreen& screen);

// The keys that type this UTF-8 text: each character as its code, a line
// break (CR LF, a lone CR or a lone LF) as Enter, a Tab as Tab. Characters
// that have no code, other control characters, and the glyphs of the codes
// below 32 and of 127 (♪ is 13, ◘ is 8, • is 7) type nothing: pasted text
// never acts as a control key.
std::vector<Key> keysOfClipboardText(std::string_view utf8);

// The same rules for a text that comes one character after the other, as a
// terminal's paste does: the key each character types, if any. A line feed
// right after a carriage return is part of the same line break.
class PastedTextKeys {
 public:
  std::optional<Key> keyOf(char32_t character);

 private:
  bool afterReturn_ = false;
};
