// SPDX-License-Identifier: MIT
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_expectation.h"

namespace {

// A cleared screen to write on.
struct Screen : testing::Test {
  TextScreen screen;
  void SetUp() override { clearScreen(screen); }
  void write(const std::string& text, bool withLineEnd = false) { writeText(screen, text, withLineEnd); }
  void fillRows(int rows) {
    for (int row = 1; row <= rows; ++row) write("row " + std::to_string(row), true);
  }
};

const std::string eighty = std::string(40, 'a') + std::string(40, 'b');

TEST_F(Screen, EightyCharactersHoldTheCursorAndTheNextTextStartsBelow) {
  write(eighty);
  EXPECT_TRUE(screen.cursorHeld);
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 80);
  write("");  // an empty text keeps it held
  EXPECT_TRUE(screen.cursorHeld);
  write("next");
  EXPECT_FALSE(screen.cursorHeld);
  EXPECT_EQ(screenText(screen), screenWith({{1, eighty}, {2, "next"}}));
  EXPECT_EQ(screen.cursorRow, 2);
  EXPECT_EQ(screen.cursorColumn, 5);
}

TEST_F(Screen, AnEmptyLineEndAfterAHeldCursorMakesExactlyOneLineEnd) {
  write(eighty);
  write("", true);
  write("below");
  EXPECT_EQ(screenText(screen), screenWith({{1, eighty}, {2, "below"}}));
  // Eighty characters with their own line end leave no empty row either.
  write("", true);
  write(eighty, true);
  write("after");
  EXPECT_EQ(screenText(screen), screenWith({{1, eighty}, {2, "below"}, {3, eighty}, {4, "after"}}));
}

TEST_F(Screen, LongTextWrapsAndScrollsThePrintAreaButNotTheBottomRow) {
  screen.cells[24][0].character = '#';  // row 25 must survive every scroll
  fillRows(23);
  write(eighty + "wrapped");  // row 24 overflows: the area scrolls first
  std::map<int, std::string> expected;
  for (int row = 2; row <= 23; ++row) expected[row - 1] = "row " + std::to_string(row);
  expected[23] = eighty;
  expected[24] = "wrapped";
  expected[25] = '#';
  EXPECT_EQ(screenText(screen), screenWith(expected));
  EXPECT_EQ(screen.cursorRow, 24);
  EXPECT_EQ(screen.cursorColumn, 8);
}

TEST_F(Screen, FitRuleMovesAnItemThatWouldRunPastTheRow) {
  write(std::string(75, '.'));
  writeItem(screen, "123456");  // would end in column 81
  writeItem(screen, "x");
  EXPECT_EQ(screenText(screen), screenWith({{1, std::string(75, '.')}, {2, "123456x"}}));
  // In column 1 or with a held cursor the item is written where it stands.
  write("", true);
  writeItem(screen, std::string(90, '-'));
  EXPECT_EQ(screen.cursorRow, 4);
  EXPECT_EQ(screen.cursorColumn, 11);
}

TEST_F(Screen, OneRowPrintAreaBlanksThatRowOnALineEnd) {
  fillRows(3);
  screen.cells[24].fill({'z', screen.textColour});
  screen.printTop = screen.printBottom = 25;
  screen.cursorRow = 25;
  screen.cursorColumn = 1;
  write("", true);
  write("bottom");
  EXPECT_EQ(screenText(screen), screenWith({{1, "row 1"}, {2, "row 2"}, {3, "row 3"}, {25, "bottom"}}));
}

}  // namespace
