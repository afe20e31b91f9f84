// SPDX-License-Identifier: MIT
#include "screen/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A blank screen with these rows written from column 1, as codes.
TextScreen screenWithRows(const std::vector<std::string>& rows) {
  // The rows go into a screen that starts out blank, so any cell a row does not reach stays blank.
  // No bound is checked here: a caller may pass at most 25 rows of at most 80 codes.
  TextScreen screen;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // Plain char may be signed, so without the cast a code such as C9 would arrive as a negative
      // number.
      screen.cells[row][column].character = static_cast<unsigned char>(rows[row][column]);
    }
  }
  return screen;
}

struct ScreenCase {
  const char* what;
  std::vector<std::string> rows;  // codes, row 1 first
  std::string clipboard;          // UTF-8
};

TEST(ClipboardTextOfScreen, GivesTheShownCharactersWithoutTrailingBlanks) {
  const std::string full(80, 'x');
  // The literal with zeros needs its length of 5, since a string built from the bare literal would
  // end at the first zero. "ber" stands in a literal of its own because a hex escape takes in
  // every hex digit after it, and b and e are hex digits.
  const ScreenCase cases[] = {
      {"a blank screen", {}, ""},
      {"one line", {"year? 2024"}, "year? 2024"},
      {"trailing blanks of a line", {"year?      ", "b  "}, "year?\nb"},
      {"leading blanks and inner empty lines stay", {"  a", "", "    ", " b"}, "  a\n\n\n b"},
      {"trailing empty lines go", {"a", "", "", ""}, "a"},
      {"box drawing", {"\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"}, "╔═╗\n║ ║\n╚═╝"},
      {"accented letters",
       {"\x82t\x82 \x81"
        "ber"},
       "été über"},
      {"code 0 shows as a blank, also a trailing one", {std::string("a\0b\0\0", 5)}, "a b"},
      {"low codes show their symbols", {"\x01\x0D\x0A\x09"}, "☺♪◙○"},
      {"a code showing a no-break space is no blank", {"a\xFF"}, "a\u00A0"},
      {"a full row keeps column 80", {full}, full},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(clipboardTextOfScreen(screenWithRows(known.rows)), known.clipboard) << known.what;
  }
}

// Row 25 is cells[24]. The 24 empty rows above it each give one line break, and none follows the
// last line.
TEST(ClipboardTextOfScreen, TheBottomRowMakesTwentyFiveLines) {
  TextScreen screen;
  screen.cells[24][0].character = 'z';
  EXPECT_EQ(clipboardTextOfScreen(screen), std::string(24, '\n') + "z");
}

std::vector<Key> oneCodeKeys(const std::string& codes) {
  std::vector<Key> keys;
  for (const char code : codes) keys.push_back(oneCodeKey(static_cast<unsigned char>(code)));
  return keys;
}

struct PasteCase {
  const char* what;
  std::string clipboard;  // UTF-8
  std::string codes;      // the one-code keys it types
};

// A lead byte without its continuation is dropped alone: C3 before "(" types nothing, but the "("
// after it is still typed.
TEST(KeysOfClipboardText, TypesEachCharacterAsItsCodeAndLineBreaksAsEnter) {
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  const PasteCase cases[] = {
      {"the three answers", "2024\n11\ng\n", "2024\r11\rg\r"},
      {"CR LF is one Enter", "2024\r\n11\r\n", "2024\r11\r"},
      {"a lone CR is Enter", "a\rb", "a\rb"},
      {"LF CR is two", "a\n\rb", "a\r\rb"},
      {"empty lines are Enters of their own", "\r\n\r\n\n", "\r\r\r"},
      {"Tab stays Tab", "a\tb", "a\tb"},
      {"accented and box drawing", "été ╔═╗", "\x82t\x82 \xC9\xCD\xBB"},
      {"no code: skipped", "a€bc😀d", "abcd"},
      {"other control characters are skipped",
       "a\x01\x1B\x7F"
       "b",
       "ab"},
      // Glyphs whose codes are control codes: ♪ 13 (Enter), ◘ 8 (Backspace),
      // • 7 (bell), → 26, ← 27 (Escape), ○ 9 (Tab), ◙ 10, ☺ 1, ⌂ 127.
      {"glyphs of control codes are skipped, never acting as keys", "20♪24◘•→←○◙☺⌂\n", "2024\r"},
      {"a malformed sequence is skipped", "a\xC3(b", "a(b"},
      {"overlong forms are no characters",
       "a\xC0\xAF\xE0\x80\xAF\xC0\x8D"
       "b",
       "ab"},
      {"longer than the type-ahead buffer, in order", forty, forty},
      {"nothing", "", ""},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(keysOfClipboardText(known.clipboard), oneCodeKeys(known.codes)) << known.what;
  }
}

// What is copied from the screen pastes back as the same codes, every code
// but 0, the blank and the glyphs of control codes included, with Enter at
// each line end.
TEST(KeysOfClipboardText, PastesBackWhatWasCopied) {
  TextScreen screen;
  std::string codes;
  // Codes 1 to 255 fill cells 0 to 254, that is three full rows and 15 cells of the fourth. The
  // blank, code 32, lands in the middle of row 1, where it is not trimmed as trailing.
  for (int code = 1; code < 256; ++code) {
    const int cell = code - 1;
    screen.cells[static_cast<std::size_t>(cell / 80)][static_cast<std::size_t>(cell % 80)].character =
        static_cast<unsigned char>(code);
    // Enter comes before the first code of rows 2, 3 and 4, at codes 81, 161 and 241. None follows
    // the last row, as the copied text has no final line break.
    if (cell > 0 && cell % 80 == 0) codes += '\r';
    if (code >= 32 && code != 127) codes += static_cast<char>(code);
  }
  EXPECT_EQ(keysOfClipboardText(clipboardTextOfScreen(screen)), oneCodeKeys(codes));
}

}  // namespace
