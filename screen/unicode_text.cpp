// SPDX-License-Identifier: MIT
#include "screen/unicode_text.h"

#include <algorithm>

#include "screen/code_page_437.h"

int codeOfCharacter(char32_t character) {
  // Printable ASCII keeps its codes, and is most of what is ever typed.
  if (character >= U' ' && character < 0x7F) return static_cast<int>(character);
  const auto found = std::find(CodePage437Characters.begin() + 1, CodePage437Characters.end(), character);
  if (found == CodePage437Characters.end()) return -1;
  return static_cast<int>(found - CodePage437Characters.begin());
}

int utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

long characterOfUtf8(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  const auto length = static_cast<int>(sequence.size());
  long character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const auto next = static_cast<unsigned char>(sequence[i]);
    if ((next & 0xC0) != 0x80) return -1;
    character = (character << 6) | (next & 0x3F);
  }
  return character;
}

std::size_t codesOfTypedText(std::string_view utf8, std::span<unsigned char> codes) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (position < utf8.size() && count < codes.size()) {
    const auto length = static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(utf8[position])));
    const long character =
        length == 0 || position + length > utf8.size() ? -1 : characterOfUtf8(utf8.substr(position, length));
    if (character < 0) {
      ++position;  // skip a stray byte and resynchronise on the next one
      continue;
    }
    position += length;
    const int code = codeOfCharacter(static_cast<char32_t>(character));
    if (code >= 0) codes[count++] = static_cast<unsigned char>(code);
  }
  return count;
}

Utf8Character utf8OfCode(unsigned char code) {
  const char32_t character = code == 0 ? U' ' : CodePage437Characters[code];
  Utf8Character utf8{};
  if (character < 0x80) {
    utf8.bytes[0] = static_cast<char>(character);
    utf8.size = 1;
  } else if (character < 0x800) {
    utf8.bytes[0] = static_cast<char>(0xC0 | (character >> 6));
    utf8.bytes[1] = static_cast<char>(0x80 | (character & 0x3F));
    utf8.size = 2;
  } else {  // every character of the table lies below U+10000
    utf8.bytes[0] = static_cast<char>(0xE0 | (character >> 12));
    utf8.bytes[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    utf8.bytes[2] = static_cast<char>(0x80 | (character & 0x3F));
    utf8.size = 3;
  }
  return utf8;
}
