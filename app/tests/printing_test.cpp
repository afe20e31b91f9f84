// SPDX-License-Identifier: MIT
#include "app/printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/color_choice.h"
#include "app/month_columns.h"

namespace {

PrintRequest monthsAround(int month, float year, int before, int after, int columns = 3) {
  PrintRequest request;
  request.span = PrintedSpan::Months;
  request.month = month;
  request.year = year;
  request.monthsBefore = before;
  request.monthsAfter = after;
  request.columns = columns;
  return request;
}

PrintRequest wholeYear(float year, CalendarSystem system, int columns = 3) {
  PrintRequest request;
  request.span = PrintedSpan::Year;
  request.year = year;
  request.system = system;
  request.columns = columns;
  return request;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line feed";
  return lines;
}

// Steps over a year's end go as the screen's N and P go, in its 32-bit
// arithmetic: from 2^24 on, a year's step is lost to rounding.
TEST(PrintedMonths, StepAsTheScreensNextAndPrevious) {
  struct Case {
    PrintRequest request;
    std::vector<std::pair<float, float>> months;  // year and month
  };
  const Case cases[] = {
      {monthsAround(11, 2024, 0, 0), {{2024, 11}}},
      {monthsAround(1, 2024, 1, 1), {{2023, 12}, {2024, 1}, {2024, 2}}},
      {monthsAround(11, 2024, 0, 2), {{2024, 11}, {2024, 12}, {2025, 1}}},
      {monthsAround(2, 2024, 3, 0), {{2023, 11}, {2023, 12}, {2024, 1}, {2024, 2}}},
      {monthsAround(1, 0, 1, 0), {{-1, 12}, {0, 1}}},
      {monthsAround(12, 16777216, 0, 1), {{16777216, 12}, {16777216, 1}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<float, float>> months;
    for (const CalendarRequest& month : printedMonths(c.request)) {
      months.emplace_back(month.Year, month.Month);
      EXPECT_EQ(month.System, c.request.system);
    }
    EXPECT_EQ(months, c.months) << c.request.month << " " << c.request.year;
  }
  // A year is its twelve months, in its system.
  const std::vector<CalendarRequest> year = printedMonths(wholeYear(-44, CalendarSystem::Julian));
  ASSERT_EQ(year.size(), 12u);
  for (std::size_t index = 0; index < year.size(); ++index) {
    EXPECT_EQ(year[index].Year, -44.0f);
    EXPECT_EQ(year[index].Month, static_cast<float>(index + 1));
    EXPECT_EQ(year[index].System, CalendarSystem::Julian);
  }
}

// A fixture checked by eye against the months of ncal -M: the blocks of the
// screen, two blanks apart, no blanks at the ends of lines.
TEST(PrintedCalendar, SetsMonthsSideBySide) {
  const PrintedCalendar printed = printedCalendar(monthsAround(11, 2024, 1, 1), std::nullopt);
  EXPECT_TRUE(printed.errors.empty());
  EXPECT_EQ(printed.text,
            "OCTOBER         2024  NOVEMBER        2024  DECEMBER        2024\n"
            "Mo Tu We Th Fr SA SU  Mo Tu We Th Fr SA SU  Mo Tu We Th Fr SA SU\n"
            "    1  2  3  4  5  6               1  2  3                     1\n"
            " 7  8  9 10 11 12 13   4  5  6  7  8  9 10   2  3  4  5  6  7  8\n"
            "14 15 16 17 18 19 20  11 12 13 14 15 16 17   9 10 11 12 13 14 15\n"
            "21 22 23 24 25 26 27  18 19 20 21 22 23 24  16 17 18 19 20 21 22\n"
            "28 29 30 31           25 26 27 28 29 30     23 24 25 26 27 28 29\n"
            "                                            30 31\n");
}

// Four rows of three, an empty line between rows; with one column, the
// months one under another as before, an empty line between them.
TEST(PrintedCalendar, AYearIsFourRowsOfThreeOrAnyOtherNumberOfColumns) {
  const std::vector<std::string> threeAcross =
      linesOf(printedCalendar(wholeYear(2024, CalendarSystem::Gregorian), std::nullopt).text);
  ASSERT_EQ(threeAcross.size(), 4u * 8u + 3u);
  EXPECT_EQ(threeAcross[0], "JANUARY         2024  FEBRUARY        2024  MARCH           2024");
  EXPECT_EQ(threeAcross[8], "");
  EXPECT_EQ(threeAcross[27], "OCTOBER         2024  NOVEMBER        2024  DECEMBER        2024");
  EXPECT_EQ(threeAcross[34], "                                            30 31");

  for (int columns = 1; columns <= 4; ++columns) {
    SCOPED_TRACE(columns);
    const std::vector<std::string> lines =
        linesOf(printedCalendar(wholeYear(2024, CalendarSystem::Gregorian, columns), std::nullopt).text);
    const std::size_t rows = static_cast<std::size_t>((12 + columns - 1) / columns);
    ASSERT_EQ(lines.size(), rows * 8 + rows - 1);
    // Every month's lines stand where its block is, as the screen has them.
    for (int month = 1; month <= 12; ++month) {
      CalendarRequest request;
      request.Year = 2024;
      request.Month = static_cast<float>(month);
      chooseCalendarSystem(request, CalendarSystem::Gregorian);
      const std::vector<std::string> own = printoutOfMonth(request).lines;
      const std::size_t top = static_cast<std::size_t>((month - 1) / columns) * 9;
      const std::size_t left = static_cast<std::size_t>((month - 1) % columns) * 22;
      for (std::size_t line = 0; line < own.size(); ++line) {
        const std::string shown = lines[top + line].size() > left ? lines[top + line].substr(left, 20) : "";
        EXPECT_EQ(shown.substr(0, own[line].size()), own[line]) << month << " " << line;
        EXPECT_EQ(shown.find_first_not_of(' ', own[line].size()), std::string::npos) << month << " " << line;
      }
    }
  }
}

// Titles wider than the weeks (years of five digits and more) widen every
// block alike, so that the weeks stay in line.
TEST(PrintedCalendar, WideTitlesWidenEveryBlock) {
  const std::vector<std::string> lines = linesOf(printedCalendar(monthsAround(1, 12345678, 0, 1), std::nullopt).text);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "JANUARY         1.234568E+07  FEBRUARY        1.234568E+07");
  EXPECT_EQ(lines[1], "Mo Tu We Th Fr SA SU          Mo Tu We Th Fr SA SU");
}

// Today's day is set in reverse video where its month is printed, in the
// system printed: the caller gives the date of that system.
TEST(PrintedCalendar, MarksTheGivenDayInItsMonthOnly) {
  struct Case {
    PrintRequest request;
    CalendarDate marked;
    std::size_t line;
    std::string text;  // the marked line; empty when nothing is marked
  };
  const Case cases[] = {
      {monthsAround(11, 2024, 1, 1),
       {2024, 11, 15},
       4,
       "14 15 16 17 18 19 20  11 12 13 14 \x1b[7m15\x1b[27m 16 17   9 10 11 12 13 14 15"},
      {monthsAround(11, 2024, 1, 1),
       {2024, 12, 5},
       3,
       " 7  8  9 10 11 12 13   4  5  6  7  8  9 10   2  3  4 \x1b[7m 5\x1b[27m  6  7  8"},
      {monthsAround(11, 2024, 1, 1),
       {2024, 12, 31},
       7,
       "                                            30 \x1b[7m31\x1b[27m"},
      {monthsAround(11, 2024, 0, 0), {2024, 11, 3}, 2, "             1  2 \x1b[7m 3\x1b[27m"},
      {monthsAround(11, 2024, 1, 1), {2023, 11, 15}, 0, ""},
      {monthsAround(11, 2024, 1, 1), {2024, 9, 15}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = printedCalendar(c.request, c.marked).text;
    if (c.text.empty()) {
      EXPECT_EQ(text, printedCalendar(c.request, std::nullopt).text);
    } else {
      EXPECT_EQ(linesOf(text).at(c.line), c.text);
    }
  }
  // October 1582 in the Julian calendar: the 5th is its Friday.
  PrintRequest julian = monthsAround(10, 1582, 0, 0);
  julian.system = CalendarSystem::Julian;
  EXPECT_EQ(linesOf(printedCalendar(julian, CalendarDate{1582, 10, 5}).text).at(2),
            " 1  2  3  4 \x1b[7m 5\x1b[27m  6  7");
}

// A month that raises a report leaves no gap and prints nothing of itself;
// the report names it among the others.
TEST(PrintedCalendar, AMonthThatRaisesAReportIsNamedAndLeftOut) {
  const PrintedCalendar year = printedCalendar(wholeYear(-4792, CalendarSystem::Julian), std::nullopt);
  const std::vector<std::string> lines = linesOf(year.text);
  ASSERT_EQ(lines.size(), 2u * 8u + 1u);
  EXPECT_EQ(lines[0], "FEBRUARY       -4792  MAY            -4792  AUGUST         -4792");
  EXPECT_EQ(lines[9], "OCTOBER        -4792");
  const std::string report = "Unhandled Error #9: Line: 109 (in main module) Subscript out of range Continue?";
  std::vector<std::string> expected;
  for (const int month : {1, 3, 4, 6, 7, 9, 11, 12}) {
    expected.push_back("month " + std::to_string(month) + ": " + report);
  }
  EXPECT_EQ(year.errors, expected);

  PrintRequest around = monthsAround(1, -4791, 2, 0);
  around.system = CalendarSystem::Julian;
  const PrintedCalendar months = printedCalendar(around, std::nullopt);
  EXPECT_EQ(months.errors, (std::vector<std::string>{"month 11 of -4792: " + report, "month 12 of -4792: " + report}));
  EXPECT_EQ(linesOf(months.text).at(0).substr(0, 20), "JANUARY        -4791");

  PrintRequest one = monthsAround(11, -4792, 0, 0);
  one.system = CalendarSystem::Julian;
  const PrintedCalendar alone = printedCalendar(one, std::nullopt);
  EXPECT_EQ(alone.text, "");
  EXPECT_EQ(alone.errors, std::vector<std::string>{report});
}

PrintRequest withWeekNumbers(PrintRequest request) {
  request.weekNumbers = true;
  return request;
}

// ISO weeks at the left of each month: week 1 of 2025 begins in December
// 2024, and 1 January 2021 is in week 53 of 2020. Checked by eye against
// the weeks of Python's date.isocalendar().
TEST(PrintedCalendar, NumbersTheWeeksAtTheLeftOfEachMonth) {
  EXPECT_EQ(printedCalendar(withWeekNumbers(monthsAround(12, 2024, 0, 1)), std::nullopt).text,
            "   DECEMBER        2024     JANUARY         2025\n"
            "Wk Mo Tu We Th Fr SA SU  Wk Mo Tu We Th Fr SA SU\n"
            "48                    1   1        1  2  3  4  5\n"
            "49  2  3  4  5  6  7  8   2  6  7  8  9 10 11 12\n"
            "50  9 10 11 12 13 14 15   3 13 14 15 16 17 18 19\n"
            "51 16 17 18 19 20 21 22   4 20 21 22 23 24 25 26\n"
            "52 23 24 25 26 27 28 29   5 27 28 29 30 31\n"
            " 1 30 31\n");
  // A month of four weeks leaves its empty rows empty; the marked day
  // moves with its line.
  PrintRequest february = withWeekNumbers(monthsAround(2, 2021, 1, 0));
  EXPECT_EQ(printedCalendar(february, CalendarDate{2021, 2, 10}).text,
            "   JANUARY         2021     FEBRUARY        2021\n"
            "Wk Mo Tu We Th Fr SA SU  Wk Mo Tu We Th Fr SA SU\n"
            "53              1  2  3   5  1  2  3  4  5  6  7\n"
            " 1  4  5  6  7  8  9 10   6  8  9 \x1b[7m10\x1b[27m 11 12 13 14\n"
            " 2 11 12 13 14 15 16 17   7 15 16 17 18 19 20 21\n"
            " 3 18 19 20 21 22 23 24   8 22 23 24 25 26 27 28\n"
            " 4 25 26 27 28 29 30 31\n"
            "\n");
}

PrintRequest easterDateOf(float year, CalendarSystem system, CalendarSystem computus) {
  PrintRequest request;
  request.span = PrintedSpan::EasterDate;
  request.year = year;
  request.system = system;
  request.computus = computus;
  return request;
}

// One line YYYY-MM-DD: the rule's date in the calendar printed.
TEST(PrintedCalendar, TheDateOfEasterIsOneLine) {
  const auto G = CalendarSystem::Gregorian;
  const auto J = CalendarSystem::Julian;
  EXPECT_EQ(printedCalendar(easterDateOf(2024, G, G), std::nullopt).text, "2024-03-31\n");
  EXPECT_EQ(printedCalendar(easterDateOf(2024, G, J), std::nullopt).text, "2024-05-05\n");
  EXPECT_EQ(printedCalendar(easterDateOf(2024, J, J), std::nullopt).text, "2024-04-22\n");
  EXPECT_EQ(printedCalendar(easterDateOf(33, J, J), std::nullopt).text, "0033-04-05\n");
  const PrintedCalendar none = printedCalendar(easterDateOf(10000, G, G), std::nullopt);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.errors,
            std::vector<std::string>{"no date of Easter for the year 10000: whole years from 1 to 9999 have one"});
}

// Easter Sunday is marked as today is, in each month's own year, by the rule
// of the calendar printed; on today's day it is one mark.
TEST(PrintedCalendar, MarksEasterSundayOfEachYear) {
  PrintRequest years = monthsAround(3, 2024, 0, 13, 1);
  years.markEaster = true;
  const std::vector<std::string> lines = linesOf(printedCalendar(years, CalendarDate{2024, 3, 1}).text);
  std::vector<std::string> marked;
  for (const std::string& line : lines) {
    if (line.find("\x1b[7m") != std::string::npos) marked.push_back(line);
  }
  EXPECT_EQ(marked, (std::vector<std::string>{
                        "            \x1b[7m 1\x1b[27m  2  3",
                        "25 26 27 28 29 30 \x1b[7m31\x1b[27m",
                        "14 15 16 17 18 19 \x1b[7m20\x1b[27m",
                    }));

  PrintRequest julian = monthsAround(4, 2024, 0, 0);
  julian.system = CalendarSystem::Julian;
  julian.markEaster = true;
  EXPECT_EQ(linesOf(printedCalendar(julian, CalendarDate{2024, 4, 22}).text).at(5),
            "16 17 18 19 20 21 \x1b[7m22\x1b[27m");
}

TEST(MonthsInColumns, ShortBlocksAndEmptyLinesLeaveNoBlanksAtLineEnds) {
  const std::vector<MonthBlock> blocks = {{{"ab", "c"}, {}}, {{"", "d"}, {}}, {{"e"}, {}}};
  EXPECT_EQ(monthsInColumns(blocks, 3), "ab      e\nc   d\n");
  EXPECT_EQ(monthsInColumns(blocks, 2), "ab\nc   d\n\ne\n\n");
  EXPECT_EQ(monthsInColumns({}, 3), "");
}

TEST(ColorChoice, AutoMarksOnlyOnATerminalThatShowsIt) {
  struct Case {
    ColorChoice choice;
    bool terminal;
    const char* noColor;
    const char* term;
    bool marks;
  };
  const auto Auto = ColorChoice::Auto;
  const Case cases[] = {
      {Auto, true, nullptr, "xterm-256color", true},
      {Auto, false, nullptr, "xterm-256color", false},
      {Auto, true, "1", "xterm", false},
      {Auto, true, "", "xterm", true},
      {Auto, true, nullptr, "dumb", false},
      {Auto, true, nullptr, nullptr, false},
      {Auto, true, nullptr, "", false},
      {ColorChoice::Always, false, "1", "dumb", true},
      {ColorChoice::Never, true, nullptr, "xterm", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(marksToday(c.choice, c.terminal, c.noColor, c.term), c.marks)
        << static_cast<int>(c.choice) << c.terminal << (c.noColor ? c.noColor : "(unset)") << " "
        << (c.term ? c.term : "(unset)");
  }
}

}  // namespace
