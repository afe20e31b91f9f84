// SPDX-License-Identifier: MIT
#include "calendar/month_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "month_transcript.h"

namespace {

struct Layout {
  CalendarTables tables;
  MonthLayout layout;
  MonthGrid grid;
  RunTimeErrors errors;
  std::vector<std::pair<int, int>> reported;  // (error, statement), of every month shown so far

  Layout() { loadCalendarTables(tables); }

  // Takes the errors the grid fill recorded, in order, as the dialogue does
  // after each month.
  void show(float year, float month, CalendarSystem system) {
    CalendarRequest request;
    request.Year = year;
    request.Month = month;
    chooseCalendarSystem(request, system);
    prepareMonth(request, tables, layout);
    fillMonthGrid(request, tables, layout, grid, errors);
    EXPECT_FALSE(errors.pending) << "an error is left pending after the grid fill";
    for (int i = 0; i < errors.recordedCount; ++i) {
      reported.emplace_back(errors.recorded[static_cast<std::size_t>(i)].errorNumber,
                            errors.recorded[static_cast<std::size_t>(i)].statementNumber);
    }
    errors.recordedCount = 0;
  }

  // The printed grid as six rows of seven two-character cells.
  std::vector<std::string> weeks() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= 6; ++row) {
      std::string text;
      for (int column = 1; column <= 7; ++column) text += std::string(grid.cells[row][column].text()) + "|";
      rows.push_back(text);
    }
    return rows;
  }
};

// Every month from -4712 through 41220 in both systems agrees with the true
// proleptic calendar: the weekday of the 1st and the length of the month, and
// the days sit where those two say.
TEST(MonthLayout, AgreesWithTheProlepticCalendarOverTheWholeExactRange) {
  Layout l;
  for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
    for (int year = -4712; year <= 41220; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const std::int64_t first = julianDay(year, month, 1, system);
        const auto weekday = static_cast<int>(first % 7);  // 0 is Monday
        const int length = daysInMonth(year, month, system);
        l.show(static_cast<float>(year), static_cast<float>(month), system);
        const int lastPlace = weekday + length - 1;
        if (l.layout.LeadingBlanks != static_cast<float>(weekday) || l.layout.DayLimit != static_cast<float>(length) ||
            l.grid.cells[1][weekday + 1] != " 1" ||
            l.grid.cells[1 + lastPlace / 7][1 + lastPlace % 7] != std::to_string(length)) {
          FAIL() << "year " << year << " month " << month << " system "
                 << (system == CalendarSystem::Gregorian ? "G" : "J") << ": 1st on weekday " << l.layout.LeadingBlanks
                 << " (true " << weekday << "), length " << l.layout.DayLimit << " (true " << length << ")";
        }
      }
    }
  }
  EXPECT_TRUE(l.reported.empty());
}

TEST(MonthLayout, KeepsTheFloatRoundingBeyondTheExactRange) {
  Layout l;
  l.show(41221, 12, CalendarSystem::Gregorian);  // still exact
  EXPECT_EQ(l.layout.LeadingBlanks, static_cast<float>(julianDay(41221, 12, 1, CalendarSystem::Gregorian) % 7));
  l.show(41222, 6, CalendarSystem::Gregorian);
  EXPECT_EQ(l.layout.DayZeroNumber, 16777236.0f);                       // exactly 16777237
  EXPECT_EQ(julianDay(41222, 6, 1, CalendarSystem::Gregorian) % 7, 2);  // a Wednesday
  EXPECT_EQ(l.layout.LeadingBlanks, 1.0f);                              // shown on a Tuesday
  l.show(41221, 9, CalendarSystem::Julian);
  EXPECT_EQ(l.layout.DayZeroNumber, 16777272.0f);  // exactly 16777271
}

struct WorkedExample {
  float year;
  float month;
  CalendarSystem system;
  float dayZeroNumber;
  float leadingBlanks;
  float dayLimit;
  float february;
};

TEST(MonthLayout, WorkedExamplesAndFractionalRequests) {
  const auto G = CalendarSystem::Gregorian;
  const auto J = CalendarSystem::Julian;
  const WorkedExample examples[] = {
      {2024, 11, G, 2460615, 4, 30, 29},
      {1582, 10, J, 2299156, 0, 31, 28},
      {1582, 10, G, 2299146, 4, 31, 28},
      {2024, 1, G, 2460310, 0, 31, 29},
      {2024, 12, G, 2460645, 6, 31, 29},
      {2024, 12.5f, G, 2460661, 1, 31, 29},  // December's title and length, month 12.5's days
      {2024.5f, 3, G, 2460552.5f, 4, 31, 29},
      {2023.5f, 3, G, 2460186.5f, 2, 31, 29},  // 2023.5 rounds to 2024
      {2025.5f, 3, G, 2460917.5f, 6, 31, 28},  // 2025.5 rounds to 2026
      {2000, 2, G, 2451575, 1, 29, 29},
      {1900, 2, G, 2415051, 3, 28, 28},
      {1900, 2, J, 2415063, 1, 29, 29},
      {0, 2, J, 1721088, 6, 29, 29},
      {0, 2, G, 1721090, 1, 29, 29},
      {-100, 2, G, 1684566, 3, 28, 28},
      {-100, 2, J, 1684563, 0, 29, 29},
      {-4712, 1, J, -1, 0, 31, 29},
      {-4712, 1, G, 37, 3, 31, 29},
  };
  for (const WorkedExample& e : examples) {
    Layout l;
    l.show(e.year, e.month, e.system);
    SCOPED_TRACE(testing::Message() << e.year << "/" << e.month);
    EXPECT_EQ(l.layout.DayZeroNumber, e.dayZeroNumber);
    EXPECT_EQ(l.layout.LeadingBlanks, e.leadingBlanks);
    EXPECT_EQ(l.layout.DayLimit, e.dayLimit);
    EXPECT_EQ(l.tables.MonthLengths[2], e.february);
    EXPECT_TRUE(l.reported.empty());
  }
}

TEST(MonthLayout, DaysFillTheWeeksMondayFirst) {
  Layout l;
  l.show(2024, 11, CalendarSystem::Gregorian);
  const std::vector<std::string> november = {"  |  |  |  | 1| 2| 3|", " 4| 5| 6| 7| 8| 9|10|", "11|12|13|14|15|16|17|",
                                             "18|19|20|21|22|23|24|", "25|26|27|28|29|30|  |", "  |  |  |  |  |  |  |"};
  EXPECT_EQ(l.weeks(), november);
  EXPECT_EQ(l.layout.DayCounter, 31.0f);

  // A 31-day month that begins on a Saturday uses the sixth row; the grid of
  // the month before is gone.
  l.show(2024, 8, CalendarSystem::Gregorian);   // 1 August 2024 is a Thursday
  l.show(2022, 10, CalendarSystem::Gregorian);  // 1 October 2022 is a Saturday
  EXPECT_EQ(l.weeks()[5], "31|  |  |  |  |  |  |");
  EXPECT_EQ(l.weeks()[0], "  |  |  |  |  | 1| 2|");

  // February follows the year shown, whatever was shown before.
  l.show(2024, 2, CalendarSystem::Gregorian);
  EXPECT_EQ(l.layout.DayLimit, 29.0f);
  l.show(2023, 2, CalendarSystem::Gregorian);
  EXPECT_EQ(l.layout.DayLimit, 28.0f);
}

TEST(MonthLayout, MonthZeroPlacesNoDay) {
  for (const float month : {0.0f, 0.4f, 0.5f, -0.5f}) {
    Layout l;
    l.show(2024, month, CalendarSystem::Gregorian);
    EXPECT_EQ(l.layout.DayLimit, 0.0f);
    EXPECT_EQ(l.weeks(), std::vector<std::string>(6, "  |  |  |  |  |  |  |")) << month;
    EXPECT_EQ(l.layout.DayCounter, 1.0f);
    EXPECT_TRUE(l.reported.empty());
  }
  Layout l;
  l.show(2024, 0, CalendarSystem::Gregorian);
  EXPECT_EQ(l.layout.AdjustedMonth, 12.0f);
  EXPECT_EQ(l.layout.AdjustedYear, 2023.0f);
  EXPECT_EQ(l.tables.MonthLengths[2], 29.0f);
}

// A month outside the tables fails at the loop head; the step stores nothing,
// so the loop body runs once with the counter and limit left from before.
TEST(MonthLayout, MonthOutsideTheTablesFailsAtTheLoopHeadAndKeepsTheOldCounter) {
  Layout first;
  first.show(2024, 13, CalendarSystem::Gregorian);  // first month of the run: counter 0
  EXPECT_EQ(first.reported, (std::vector<std::pair<int, int>>{{9, 106}}));
  EXPECT_EQ(first.layout.DayCounter, 1.0f);
  // Counter 0 places the empty label entry 0 one place before the 1st of month 13.
  const int blanks = static_cast<int>(first.layout.LeadingBlanks);
  ASSERT_GT(blanks, 0);
  EXPECT_EQ(first.grid.cells[1][blanks], "");

  // With no leading blanks, counter 0 stands one place before the 1st: the
  // unprinted corner cell takes the empty label.
  Layout corner;
  corner.grid.cells[0][0] = {{'#', '#'}, 2, 0};
  corner.show(2023, 13, CalendarSystem::Gregorian);  // the layout of January 2024, a Monday
  ASSERT_EQ(corner.layout.LeadingBlanks, 0.0f);
  EXPECT_EQ(corner.grid.cells[0][0], "");
  EXPECT_EQ(corner.layout.CellRow, 0.0f);
  EXPECT_EQ(corner.layout.CellColumn, 0.0f);
  EXPECT_EQ(corner.layout.DayCounter, 1.0f);

  Layout after;
  after.show(2024, 11, CalendarSystem::Gregorian);  // leaves counter 31, limit 30
  after.show(2024, 12.6f, CalendarSystem::Gregorian);
  // Day 31 is placed once where it would fall, then the loop ends.
  EXPECT_EQ(after.reported, (std::vector<std::pair<int, int>>{{9, 106}}));
  EXPECT_EQ(after.layout.DayCounter, 32.0f);
  const int place = static_cast<int>(after.layout.LeadingBlanks) + 30;
  EXPECT_EQ(after.grid.cells[1 + place / 7][1 + place % 7], "31");

  Layout above;  // counter 32 after January: the label store fails too, stores nothing
  above.show(2024, 1, CalendarSystem::Gregorian);
  above.show(2024, 13, CalendarSystem::Gregorian);
  EXPECT_EQ(above.reported, (std::vector<std::pair<int, int>>{{9, 106}, {9, 109}}));
  EXPECT_EQ(above.weeks(), std::vector<std::string>(6, "  |  |  |  |  |  |  |"));
  EXPECT_EQ(above.layout.DayCounter, 33.0f);
}

// Nothing is ever stored outside rows 0 to 6 and columns 0 to 7, and of the
// unprinted row and column only the cell (0, 0) can take a day.
TEST(MonthLayout, ExtremeYearsAndMonthsWriteNothingOutsideTheGrid) {
  const float max = std::numeric_limits<float>::max();
  const float twoTo63 = std::ldexp(1.0f, 63);
  // A table, read by rows.
  // clang-format off
  const float values[] = {-0.0f,  -4713,        -4800,  -100000,     -1e9f,     -1e20f,
                          -max,   41222,        1e7f,   16777216,    2.5e16f,   twoTo63,
                          1.5f * twoTo63, std::ldexp(1.0f, 64), 1e30f, max,      0.5f,
                          12.5f,  12.6f,        -1,     13,          -twoTo63,  1e-45f};
  // clang-format on
  Layout l;
  for (const float year : values) {
    for (const float month : values) {
      for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
        l.show(year, month, system);
        for (int column = 1; column < GridColumns; ++column) {
          ASSERT_EQ(l.grid.cells[0][column], "") << year << " " << month;
        }
        for (int row = 1; row < GridRows; ++row) {
          ASSERT_EQ(l.grid.cells[row][0], "") << year << " " << month;
        }
        for (const auto& [error, statement] : l.reported) {
          ASSERT_EQ(error, 9);
          ASSERT_TRUE(statement == 106 || statement == 109);
        }
      }
    }
  }
}

// Before the Julian Day count starts, a day one place before the first cell
// goes to the unprinted cell (0, 0) and earlier ones fail at the store.
TEST(MonthLayout, YearsBeforeTheDayCountLoseTheirFirstDays) {
  Layout l;
  l.show(-4792, 11, CalendarSystem::Julian);
  ASSERT_EQ(l.layout.LeadingBlanks, -5.0f);
  // Day d sits at place d + LeadingBlanks - 1: places below -1 are lost.
  const int lost = static_cast<int>(-l.layout.LeadingBlanks) - 1;
  EXPECT_EQ(l.reported.size(), static_cast<std::size_t>(lost));
  for (const auto& report : l.reported) EXPECT_EQ(report, (std::pair<int, int>{9, 109}));
  EXPECT_EQ(l.grid.cells[0][0], l.tables.DayLabels[lost + 1]);
  EXPECT_EQ(l.grid.cells[1][1], l.tables.DayLabels[lost + 2]);
}

}  // namespace
