// SPDX-License-Identifier: MIT
#include "screen/clipboard_text.h"

#include <utility>

#include "screen/unicode_text.h"

namespace {

constexpr unsigned char EnterCode = 13;
constexpr unsigned char TabCode = 9;

}  // namespace

std::string utf8LineOfRow(const std::array<Cell, ScreenColumns>& row) { return utf8LineOfCells(row); }

std::string utf8LineOfCells(std::span<const Cell> cells) {
  std::string line;
  // Counted in bytes of UTF-8, so the cut never splits a character: "a b" and two blanks leave 3
  // here, and the inner blank stays.
  std::size_t endOfLine = 0;  // after the last character that is not a blank
  for (const Cell& cell : cells) {
    const Utf8Character character = utf8OfCode(cell.character);
    line += character.text();
    if (character.text() != " ") endOfLine = line.size();
  }
  line.resize(endOfLine);
  return line;
}

std::string clipboardTextOfScreen(const TextScreen& screen) {
  std::string text;
  // Empty rows still add their line feed, so the rows "a", "", "b" give "a\n\nb", while a screen
  // of blank rows gives an empty string.
  std::size_t endOfLastLine = 0;  // trailing empty lines are cut back to here
  for (int row = 0; row < ScreenRows; ++row) {
    if (row > 0) text += '\n';
    const std::string line = utf8LineOfRow(screen.cells[static_cast<std::size_t>(row)]);
    text += line;
    if (!line.empty()) endOfLastLine = text.size();
  }
  text.resize(endOfLastLine);
  return text;
}

std::vector<Key> keysOfClipboardText(std::string_view utf8) {
  std::vector<Key> keys;
  keys.reserve(utf8.size());
  // One object serves the whole text, because it remembers a carriage return until the next
  // character.
  PastedTextKeys pasted;
  for (std::size_t position = 0; position < utf8.size();) {
    const Utf8Step step = firstCharacterOfUtf8(utf8.substr(position));
    // Moves on before the malformed check; otherwise the continue below would meet the same bytes
    // forever.
    position += step.length;
    if (step.character < 0) continue;  // malformed: types nothing
    if (const std::optional<Key> key = pasted.keyOf(static_cast<char32_t>(step.character))) keys.push_back(*key);
  }
  return keys;
}

std::optional<Key> PastedTextKeys::keyOf(char32_t character) {
  // Reads the old flag and stores the new one before any return, so that every character updates
  // it: "\r\n" gives one Enter, "\n\n" and "\r\r\n" give two.
  const bool lineFeedEndsBreak = std::exchange(afterReturn_, character == U'\r');
  if (character == U'\r') return oneCodeKey(EnterCode);
  if (character == U'\n') return lineFeedEndsBreak ? std::nullopt : std::optional<Key>(oneCodeKey(EnterCode));
  if (character == U'\t') return oneCodeKey(TabCode);
  const int code = codeOfCharacter(character);
  // A glyph whose code is a control code is text here, never a key that acts.
  if (code < 0 || isControlCode(code)) return std::nullopt;
  return oneCodeKey(static_cast<unsigned char>(code));
}
