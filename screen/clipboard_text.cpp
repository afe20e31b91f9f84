// SPDX-License-Identifier: MIT
#include "screen/clipboard_text.h"

#include "screen/unicode_text.h"

namespace {

constexpr unsigned char EnterCode = 13;
constexpr unsigned char TabCode = 9;

// Appends the keys of a stretch of text that holds no line break or Tab.
void addCharacters(std::string_view utf8, std::vector<Key>& keys) {
  // Every character takes at least one byte, so this many codes is enough.
  std::vector<unsigned char> codes(utf8.size());
  const std::size_t count = codesOfTypedText(utf8, codes);
  for (std::size_t i = 0; i < count; ++i) {
    // A glyph whose code is a control code is text here, never a key that acts.
    if (!isControlCode(codes[i])) keys.push_back(oneCodeKey(codes[i]));
  }
}

}  // namespace

std::string utf8LineOfRow(const std::array<Cell, ScreenColumns>& row) {
  std::string line;
  std::size_t endOfLine = 0;  // after the last character that is not a blank
  for (const Cell& cell : row) {
    const Utf8Character character = utf8OfCode(cell.character);
    line += character.text();
    if (character.text() != " ") endOfLine = line.size();
  }
  line.resize(endOfLine);
  return line;
}

std::string clipboardTextOfScreen(const TextScreen& screen) {
  std::string text;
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
  std::size_t start = 0;  // of the stretch not yet typed
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char byte = utf8[i];
    if (byte != '\r' && byte != '\n' && byte != '\t') continue;
    addCharacters(utf8.substr(start, i - start), keys);
    keys.push_back(oneCodeKey(byte == '\t' ? TabCode : EnterCode));
    if (byte == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;  // CR LF is one line break
    start = i + 1;
  }
  addCharacters(utf8.substr(start), keys);
  return keys;
}
