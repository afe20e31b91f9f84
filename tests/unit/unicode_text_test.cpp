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

}  // namespace
