// SPDX-License-Identifier: MIT
#include "screen/unicode_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct KnownCharacter {
  unsigned char code;
  std::string utf8;
};

TEST(Utf8OfCode, GivesTheCharacterEachCodeShows) {
  const KnownCharacter cases[] = {
      {0, " "},          // shows nothing, still fills its column
      {'A', "A"},        // ASCII stays one byte
      {0x01, "\u263A"},  // a low code shows a symbol, not a control character
      {0x81, "\u00FC"},  // two bytes
      {0xC9, "\u2554"},  // box drawing, three bytes
      {0xFF, "\u00A0"},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(utf8OfCode(known.code).text(), known.utf8) << static_cast<int>(known.code);
  }
}

TEST(Utf8OfCode, EveryCodeButZeroComesBackThroughTypedText) {
  for (int code = 1; code < 256; ++code) {
    const Utf8Character utf8 = utf8OfCode(static_cast<unsigned char>(code));
    std::array<unsigned char, 2> codes{};
    ASSERT_EQ(codesOfTypedText(utf8.text(), codes), 1u) << code;
    EXPECT_EQ(codes[0], code);
  }
}

// Each malformed form is one stray byte after the other, never a character,
// and the reading goes on at the next byte; the smallest and largest
// character of each length are read.
TEST(FirstCharacterOfUtf8, ReadsWellFormedCharactersAndNothingElse) {
  struct Case {
    const char* what;
    std::string utf8;
    long character;
    std::size_t length;
  };
  const Case cases[] = {
      {"ASCII", "/", '/', 1},
      {"the smallest of two bytes", "\xC2\x80", 0x80, 2},
      {"the largest of two bytes", "\xDF\xBF", 0x7FF, 2},
      {"the smallest of three bytes", "\xE0\xA0\x80", 0x800, 3},
      {"the last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"the smallest of four bytes", "\xF0\x90\x80\x80", 0x10000, 4},
      {"the largest character", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"overlong / of two bytes", "\xC0\xAF", -1, 1},
      {"overlong of two bytes, C1", "\xC1\xBF", -1, 1},
      {"overlong / of three bytes", "\xE0\x80\xAF", -1, 1},
      {"overlong / of four bytes", "\xF0\x80\x80\xAF", -1, 1},
      {"a surrogate", "\xED\xA0\x80", -1, 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", -1, 1},
      {"a lead of five bytes", "\xF8\x88\x80\x80\x80", -1, 1},
      {"a continuation byte", "\xAF", -1, 1},
      {"cut short by another character", "\xC3(", -1, 1},
      {"cut short by the end", "\xE2\x82", -1, 1},
  };
  for (const Case& c : cases) {
    const Utf8Step step = firstCharacterOfUtf8(c.utf8);
    EXPECT_EQ(step.character, c.character) << c.what;
    EXPECT_EQ(step.length, c.length) << c.what;
    if (c.character >= 0) {
      EXPECT_EQ(utf8OfCharacter(static_cast<char32_t>(c.character)).text(), c.utf8) << c.what;
    }
  }
}

// Overlong forms are never read as the character they would spell: C0 AF
// types nothing, not '/'.
TEST(CodesOfTypedText, MalformedFormsTypeNothing) {
  std::array<unsigned char, 16> codes{};
  const std::string text =
      "a\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF\xED\xA0\x80\xC3\xA9"
      "b";
  ASSERT_EQ(codesOfTypedText(text, codes), 3u);
  EXPECT_EQ(std::string(codes.begin(), codes.begin() + 3),
            "a\x82"
            "b");
}

}  // namespace
