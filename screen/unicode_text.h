// SPDX-License-Identifier: MIT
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

// The length of the UTF-8 sequence this lead byte opens, 1 to 4; 0 for a
// byte that opens none (a continuation byte, 0xF8 and above).
int utf8SequenceLength(unsigned char lead);

// The character of one whole UTF-8 sequence, as long as its lead byte says;
// -1 when a byte after the lead is no continuation byte.
long characterOfUtf8(std::string_view sequence);

// The code page 437 code of one character, or -1 when it has none. Code 0
// shows no character, so nothing types it.
int codeOfCharacter(char32_t character);

// Whether this code acts as a control key when typed (Enter, Backspace, Tab,
// Escape, the bell, ...): 0 to 31, and 127. Their glyphs (♪, ◘, •, ⌂, ...)
// are characters of text, so a glyph must never be typed as one of them.
constexpr bool isControlCode(int code) { return (code >= 0 && code < 32) || code == 127; }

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
