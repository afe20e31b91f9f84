#pragma once
// Text as platforms deliver and take it, UTF-8, turned into the screen's
// character codes and back.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Writes the code page 437 code of each character of this UTF-8 text, in
// order, into `codes` and returns how many it wrote; characters past the end
// of `codes` are left out. A character that has no code is left out, and so
// is a malformed sequence. Needs no memory of its own.
std::size_t codesOfTypedText(std::string_view utf8, std::span<unsigned char> codes);

// The code page 437 code of one character, or -1 when it has none. Code 0
// shows no character, so nothing types it.
int codeOfCharacter(char32_t character);

// The UTF-8 form of one character, kept in place so that drawing a screen
// as text needs no memory of its own.
struct Utf8Character {
  std::array<char, 4> bytes;
  std::size_t size;

  std::string_view text() const { return {bytes.data(), size}; }
};

// The character this code shows, as UTF-8. Code 0 shows nothing and gives a
// space, so that a blank cell still fills its column.
Utf8Character utf8OfCode(unsigned char code);
