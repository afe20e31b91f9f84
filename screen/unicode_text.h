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
// byte that opens no well-formed one: a continuation byte, C0 and C1 (they
// could only open overlong forms of ASCII), F5 and above (past U+10FFFF).
int utf8SequenceLength(unsigned char lead);

// The character of one whole UTF-8 sequence, as long as its lead byte says;
// -1 when it is malformed: a byte after the lead is no continuation byte, or
// the sequence is an overlong form (E0 80 AF for '/'), a surrogate (U+D800 to
// U+DFFF) or past U+10FFFF. A malformed sequence is never read as another
// character.
long characterOfUtf8(std::string_view sequence);

// The first character of this UTF-8 text (not empty) and how many bytes it
// takes. A malformed or cut-short beginning gives -1 for one byte, so that
// the reading goes on at the next byte, as it would at a character's start.
struct Utf8Step {
  long character;
  std::size_t length;
};
Utf8Step firstCharacterOfUtf8(std::string_view utf8);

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

// One character, U+0000 to U+10FFFF, as UTF-8.
Utf8Character utf8OfCharacter(char32_t character);

// The character this code shows, as UTF-8. Code 0 shows nothing and gives a
// space, so that a blank cell still fills its column.
Utf8Character utf8OfCode(unsigned char code);
