// SPDX-License-Identifier: MIT
#include "dialogue/month_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fake_console.h"
#include "screen_expectation.h"

namespace {

// A run whose screen starts with the cursor on a given row, ready to print.
struct Display : testing::Test {
  // The run is built from the console, so the console must be declared first.
  FakeConsole console;
  CalendarRun run{console};
  void SetUp() override {
    loadCalendarTables(run.tables);
    clearScreen(run.screen);
  }
  // The run-time errors reported, as "<error>@<statement>", each answered Yes.
  std::vector<std::string> reports;

  // Prints one month from wherever the cursor stands and appends its errors to `reports`. It
  // clears neither the screen nor `reports`, so a test that shows several months must do that
  // itself.
  void show(float year, float month, CalendarSystem system = CalendarSystem::Gregorian) {
    run.request.Year = year;
    run.request.Month = month;
    chooseCalendarSystem(run.request, system);
    const std::size_t earlier = console.reports().size();
    // The answers are queued before the run is driven: one for each error the grid fill can
    // record, and one more for an error in the title.
    for (int i = 0; i < MaxRecordedErrors + 1; ++i) console.answer(ReportAnswer::Yes);
    console.drive(run, showMonth(run));
    // The console keeps the reports of earlier calls too, so only those past the old count are
    // new.
    for (std::size_t i = earlier; i < console.reports().size(); ++i) {
      // A report whose wording does not match leaves these at 0 and shows up as a wrong entry in
      // the comparison.
      int error = 0;
      int statement = 0;
      std::sscanf(console.reports()[i].title.c_str(), "Unhandled Error #%d", &error);
      std::sscanf(console.reports()[i].text.c_str(), "Line: %d", &statement);
      reports.push_back(std::to_string(error) + "@" + std::to_string(statement));
    }
  }
  std::string titleAfter(float year, float month) {
    show(year, month);
    // Each row in the text is followed by a line end, so row 2 starts at offset ScreenColumns + 1.
    // The title is there only if printing began on row 1.
    return screenText(run.screen).substr(ScreenColumns + 1, ScreenColumns);
  }
};

TEST_F(Display, PrintsTheMonthUnderItsTitleAndHeader) {
  show(2024, 3);
  EXPECT_EQ(screenText(run.screen), screenWith({
                                        {2, "MARCH           2024 "},
                                        {3, "Mo Tu We Th Fr SA SU"},
                                        {4, "             1  2  3"},
                                        {5, " 4  5  6  7  8  9 10"},
                                        {6, "11 12 13 14 15 16 17"},
                                        {7, "18 19 20 21 22 23 24"},
                                        {8, "25 26 27 28 29 30 31"},
                                    }));
  // Ten line ends lead from row 1 to row 11: one before the title, then the title, the header, six
  // weeks and one more.
  EXPECT_EQ(run.screen.cursorRow, 11);
  EXPECT_EQ(run.screen.cursorColumn, 1);
  // The blanks of the title and of empty cells are written, not skipped.
  EXPECT_EQ(run.screen.cells[1][20].character, ' ');
  // This is row 9, column 20: the last column of the sixth week, which March 2024 leaves empty.
  // Comparing the whole cell checks its colour as well.
  EXPECT_EQ(run.screen.cells[8][19], (Cell{' ', TextColour{}}));
}

struct TitleCase {
  float year;
  float month;
  std::string title;
};

// A minus sign takes column 16, where a positive year has a blank. Years of up to seven digits
// print in full, and 10000000 turns to exponent form. Halves round to the even month: 12.5 gives
// December, 2.5 February and 0.5 month 0.
TEST_F(Display, TitleLines) {
  const TitleCase cases[] = {
      {-44, 1, "JANUARY        -44 "},
      {-0.0f, 1, "JANUARY         0 "},
      {12345678, 1, "JANUARY         1.234568E+07 "},
      {10000000, 1, "JANUARY         1E+07 "},
      {9999999, 1, "JANUARY         9999999 "},
      {-12345678, 12, "DECEMBER       -1.234568E+07 "},
      {2024, 9, "SEPTEMBER       2024 "},
      {2024.5f, 1, "JANUARY         2024.5 "},
      {2024, 12.5f, "DECEMBER        2024 "},
      {2024, 2.5f, "FEBRUARY        2024 "},
      {2024, 0, "      2024 "},
      {2024, 0.5f, "      2024 "},
  };
  for (const TitleCase& c : cases) {
    clearScreen(run.screen);
    std::string expected = c.title;
    // Padding to the full row makes the comparison also catch anything left over to the right of
    // the title.
    expected.resize(ScreenColumns, ' ');
    EXPECT_EQ(titleAfter(c.year, c.month), expected) << c.year << " " << c.month;
  }
  // The padded comparison above cannot tell the title's own final blank from the padding, so the
  // longest title is checked cell by cell.
  clearScreen(run.screen);
  show(-12345678, 12);
  EXPECT_EQ(run.screen.cells[1][28].character, ' ');  // 29 characters, the last a blank
  EXPECT_EQ(run.screen.cells[1][27].character, '7');
}

TEST_F(Display, MonthZeroShowsNoDaysInSixBlankRows) {
  show(2024, 0);
  EXPECT_EQ(screenText(run.screen), screenWith({{2, "      2024 "}, {3, "Mo Tu We Th Fr SA SU"}}));
  EXPECT_EQ(run.screen.cursorRow, 11);
}

TEST_F(Display, TitleErrorLeavesTheHeaderOnTheTitlesRow) {
  // 12.6 rounds to 13, so it fails just as 13 does. The title fails at statement 82 and the grid's
  // loop head at 106.
  for (const float month : {13.0f, 12.6f, -1.0f}) {
    clearScreen(run.screen);
    reports.clear();
    show(2024, month);
    EXPECT_EQ(reports, (std::vector<std::string>{"9@82", "9@106"})) << month;
    EXPECT_EQ(screenText(run.screen).substr(0, 2 * (ScreenColumns + 1)),
              screenWith({{2, "Mo Tu We Th Fr SA SU"}}).substr(0, 2 * (ScreenColumns + 1)));
    // The failed title gives no line end of its own, so there are nine instead of ten and the
    // cursor stops at row 10.
    EXPECT_EQ(run.screen.cursorRow, 10);
  }
}

TEST_F(Display, MonthNearTheBottomScrollsThePrintArea) {
  // Twenty lines leave the cursor on row 21.
  for (int row = 1; row <= 20; ++row) writeLine(run.screen, "line " + std::to_string(row));
  show(2024, 11);
  std::map<int, std::string> expected;
  // Ten line ends from row 21 scroll the area by seven rows.
  for (int row = 8; row <= 20; ++row) expected[row - 7] = "line " + std::to_string(row);
  expected[15] = "NOVEMBER        2024 ";
  expected[16] = "Mo Tu We Th Fr SA SU";
  expected[17] = "             1  2  3";
  expected[18] = " 4  5  6  7  8  9 10";
  expected[19] = "11 12 13 14 15 16 17";
  expected[20] = "18 19 20 21 22 23 24";
  expected[21] = "25 26 27 28 29 30";
  EXPECT_EQ(screenText(run.screen), screenWith(expected));
  // 21 + 10 - 7 = 24. November's blank sixth week takes row 22.
  EXPECT_EQ(run.screen.cursorRow, 24);
}

}  // namespace
