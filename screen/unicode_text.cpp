// SPDX-License-Identifier: MIT
#include "screen/unicode_text.h"

#include <algorithm>

#include "screen/code_page_437.h"

// Converts between UTF-8, characters and code page 437 codes. For typed text, codesOfTypedText
// steps through the bytes with firstCharacterOfUtf8, which takes the length from the lead byte and
// has characterOfUtf8 check the sequence; each character is then looked up here. The lookup
// searches from entry 1, so code 0 is never returned. The other way, utf8OfCode reads the table
// and utf8OfCharacter encodes the result.
int codeOfCharacter(char32_t character) {
  // Printable ASCII keeps its codes, and is most of what is ever typed.
  if (character >= U' ' && character < 0x7F) return static_cast<int>(character);
  const auto found = std::find(CodePage437Characters.begin() + 1, CodePage437Characters.end(), character);
  if (found == CodePage437Characters.end()) return -1;
  return static_cast<int>(found - CodePage437Characters.begin());
}

int utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

long characterOfUtf8(std::string_view sequence) {
  // The smallest character that needs each length: one below it is overlong.
  constexpr long Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(sequence[0]);
  const auto length = static_cast<int>(sequence.size());
  // The shift strips the length mark from the lead: for two bytes 0x7F >> 2 leaves 0x1F. C3 A9
  // thus starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
  long character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const auto next = static_cast<unsigned char>(sequence[i]);
    if ((next & 0xC0) != 0x80) return -1;
    character = (character << 6) | (next & 0x3F);
  }
  // The length is tested first because it indexes Smallest, which ends at 4.
  if (length > 4 || character < Smallest[length] || character > 0x10FFFF) return -1;
  if (character >= 0xD800 && character <= 0xDFFF) return -1;
  return character;
}

Utf8Step firstCharacterOfUtf8(std::string_view utf8) {
  const auto length = static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(utf8[0])));
  // The length is checked against the bytes left, since substr would silently shorten a cut-off
  // sequence.
  const long character = length == 0 || length > utf8.size() ? -1 : characterOfUtf8(utf8.substr(0, length));
  return character < 0 ? Utf8Step{-1, 1} : Utf8Step{character, length};
}

std::size_t codesOfTypedText(std::string_view utf8, std::span<unsigned char> codes) {
  std::size_t count = 0;
  std::size_t position = 0;
  // Stops as soon as `codes` is full, which also keeps the write below within bounds.
  while (position < utf8.size() && count < codes.size()) {
    const Utf8Step step = firstCharacterOfUtf8(utf8.substr(position));
    position += step.length;
    if (step.character < 0) continue;  // a stray byte: the next one may begin a character
    const int code = codeOfCharacter(static_cast<char32_t>(step.character));
    if (code >= 0) codes[count++] = static_cast<unsigned char>(code);
  }
  return count;
}

Utf8Character utf8OfCharacter(char32_t character) {
  Utf8Character utf8{};
  if (character < 0x80) {
    utf8.bytes[0] = static_cast<char>(character);
    utf8.size = 1;
    return utf8;
  }
  // The lead byte carries the length's mark and the highest bits; each
  // continuation byte six bits, lowest last.
  utf8.size = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  constexpr unsigned char LeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
  // Fills from the last byte back, leaving the lead's bits in `character`. U+20AC gives AC, then
  // 82, and the remaining 2 joins the mark 0xE0 as E2.
  for (std::size_t i = utf8.size - 1; i > 0; --i) {
    utf8.bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    character >>= 6;
  }
  utf8.bytes[0] = static_cast<char>(LeadMarks[utf8.size] | character);
  return utf8;
}

Utf8Character utf8OfCode(unsigned char code) { return utf8OfCharacter(code == 0 ? U' ' : CodePage437Characters[code]); }
