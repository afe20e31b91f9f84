// SPDX-License-Identifier: MIT
#include "dialogue/month_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "day_numbers.h"

namespace {

CalendarRequest requestFor(float year, float month, CalendarSystem system) {
  CalendarRequest request;
  request.Year = year;
  request.Month = month;
  chooseCalendarSystem(request, system);
  return request;
}

// The eight rows of a month as the calendar shows it, built from the
// whole-number day count: the 1st under its weekday, days right-aligned
// in three-column cells, six weeks, blanks at the ends left out.
std::vector<std::string> expectedRows(std::int64_t year, int month, CalendarSystem system, const std::string& title) {
  std::vector<std::string> rows = {title, "Mo Tu We Th Fr SA SU"};
  const std::int64_t firstWeekday = julianDay(year, month, 1, system) % 7;  // 0 Monday
  std::vector<int> cells(42, 0);
  for (int day = 1; day <= daysInMonth(year, month, system); ++day) {
    cells[static_cast<std::size_t>(firstWeekday + day - 1)] = day;
  }
  for (int week = 0; week < 6; ++week) {
    std::string row;
    for (int weekday = 0; weekday < 7; ++weekday) {
      const int day = cells[static_cast<std::size_t>(week * 7 + weekday)];
      if (weekday > 0) row += ' ';
      row += day == 0 ? "  " : (day < 10 ? " " : "") + std::to_string(day);
    }
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

const char* const Titles[] = {"",       "JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",     "JUNE",
                              "JULY",   "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

std::string titleOf(std::int64_t year, int month) {
  std::string title = Titles[month];
  title.resize(10, ' ');
  const std::string number = std::to_string(year);
  return title + "     " + (year < 0 ? "" : " ") + number;
}

// The rows the whole-screen test of the month display expects for March
// 2024, without the blanks at their ends.
TEST(MonthPrintout, IsTheScreenRowsOfTheMonth) {
  const MonthPrintout printout = printoutOfMonth(requestFor(2024, 3, CalendarSystem::Gregorian));
  EXPECT_FALSE(printout.report.has_value());
  EXPECT_EQ(printout.lines, (std::vector<std::string>{
                                "MARCH           2024",
                                "Mo Tu We Th Fr SA SU",
                                "             1  2  3",
                                " 4  5  6  7  8  9 10",
                                "11 12 13 14 15 16 17",
                                "18 19 20 21 22 23 24",
                                "25 26 27 28 29 30 31",
                                "",
                            }));
}

// Title lines of the month display's whole-screen cases: the number text of
// the year is the screen's, whatever the year.
TEST(MonthPrintout, TitlesAreTheScreensTitleLines) {
  struct Case {
    float year;
    float month;
    std::string title;
  };
  const Case cases[] = {
      {-44, 1, "JANUARY        -44"},
      {-0.0f, 1, "JANUARY         0"},
      {12345678, 1, "JANUARY         1.234568E+07"},
      {10000000, 1, "JANUARY         1E+07"},
      {9999999, 1, "JANUARY         9999999"},
      {-4792, 6, "JUNE           -4792"},
      {2024, 9, "SEPTEMBER       2024"},
      {2024.5f, 1, "JANUARY         2024.5"},
      {2024, 12.5f, "DECEMBER        2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const MonthPrintout printout = printoutOfMonth(requestFor(c.year, c.month, CalendarSystem::Gregorian));
    ASSERT_EQ(printout.lines.size(), 8u);
    EXPECT_EQ(printout.lines[0], c.title);
  }
}

// Both systems over their exact range, against the whole-number day count.
TEST(MonthPrintout, WeeksAgreeWithTheDayCountInBothSystems) {
  for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
    for (std::int64_t year = -4712; year <= 41220; year += 97) {
      for (int month = 1; month <= 12; ++month) {
        const MonthPrintout printout = printoutOfMonth(requestFor(static_cast<float>(year), static_cast<float>(month), system));
        ASSERT_EQ(printout.lines, expectedRows(year, month, system, titleOf(year, month)))
            << year << "-" << month << (system == CalendarSystem::Julian ? " Julian" : " Gregorian");
      }
    }
  }
  // The reform month, in each system, and the exact range's ends.
  for (const auto& [year, month, system] : {std::tuple{1582, 10, CalendarSystem::Julian},
                                            {1582, 10, CalendarSystem::Gregorian},
                                            {-4712, 1, CalendarSystem::Julian},
                                            {41220, 12, CalendarSystem::Julian},
                                            {41221, 12, CalendarSystem::Gregorian}}) {
    EXPECT_EQ(printoutOfMonth(requestFor(static_cast<float>(year), static_cast<float>(month), system)).lines,
              expectedRows(year, month, system, titleOf(year, month)));
  }
}

// Beyond the exact range the float rounding decides, as on the screen: June
// 41222 begins on a Tuesday where the proleptic calendar has a Wednesday.
TEST(MonthPrintout, KeepsTheScreensRoundingBeyondTheExactRange) {
  const MonthPrintout printout = printoutOfMonth(requestFor(41222, 6, CalendarSystem::Gregorian));
  ASSERT_EQ(printout.lines.size(), 8u);
  EXPECT_EQ(printout.lines[2], "    1  2  3  4  5  6");
}

// A month whose days would fall before the grid raises the screen's report;
// nothing of it is printed.
TEST(MonthPrintout, AMonthThatRaisesAReportPrintsNothing) {
  const MonthPrintout printout = printoutOfMonth(requestFor(-4792, 11, CalendarSystem::Julian));
  ASSERT_TRUE(printout.report.has_value());
  EXPECT_TRUE(printout.lines.empty());
  EXPECT_EQ(reportLine(*printout.report),
            "Unhandled Error #9: Line: 109 (in main module) Subscript out of range Continue?");
  // And a month of the same year that fits the grid prints as usual.
  EXPECT_FALSE(printoutOfMonth(requestFor(-4792, 2, CalendarSystem::Julian)).report.has_value());
}

}  // namespace
