// SPDX-License-Identifier: MIT
#include "app/easter_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "calendar/month_layout.h"

namespace {

// The grid column (1 Monday .. 7 Sunday) of `date` in the screen's own month
// layout of its calendar; nothing when the month does not place it.
std::optional<int> columnOnTheScreen(CalendarDate date, CalendarSystem system) {
  CalendarRequest request;
  request.Year = static_cast<float>(date.year);
  request.Month = static_cast<float>(date.month);
  chooseCalendarSystem(request, system);
  CalendarTables tables;
  loadCalendarTables(tables);
  MonthLayout layout;
  MonthGrid grid;
  RunTimeErrors errors;
  prepareMonth(request, tables, layout);
  fillMonthGrid(request, tables, layout, grid, errors);
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) {
      if (grid.cells[row][column] == tables.DayLabels[static_cast<std::size_t>(date.day)]) return column;
    }
  }
  return std::nullopt;
}

std::string text(CalendarDate date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// Dates of the churches' tables and almanacs, both extremes of each rule
// among them, and the cases the Gregorian rule corrects (m = 1: 1954, 1981).
TEST(EasterSunday, AgreesWithKnownDates) {
  struct Case {
    std::int64_t year;
    CalendarSystem computus;
    int month;
    int day;
  };
  const auto G = CalendarSystem::Gregorian;
  const auto J = CalendarSystem::Julian;
  const Case cases[] = {
      {1583, G, 4, 10},
      {1818, G, 3, 22},
      {1943, G, 4, 25},
      {1954, G, 4, 18},
      {1961, G, 4, 2},
      {1981, G, 4, 19},
      {2000, G, 4, 23},
      {2008, G, 3, 23},
      {2011, G, 4, 24},
      {2019, G, 4, 21},
      {2024, G, 3, 31},
      {2025, G, 4, 20},
      {2038, G, 4, 25},
      {2285, G, 3, 22},
      // The Julian rule, in the Julian calendar: 179, 711 and 1243 are the
      // examples of its source; the others are the Eastern churches' dates
      // less 13 days.
      {179, J, 4, 12},
      {711, J, 4, 12},
      {1243, J, 4, 12},
      {2000, J, 4, 17},
      {2008, J, 4, 14},
      {2010, J, 3, 22},
      {2021, J, 4, 19},
      {2023, J, 4, 3},
      {2024, J, 4, 22},
      {2025, J, 4, 7},
  };
  for (const Case& c : cases) {
    const CalendarDate easter = easterSunday(c.year, c.computus);
    EXPECT_EQ(text(easter), text({c.year, c.month, c.day})) << (c.computus == G ? "Gregorian" : "Julian");
  }
}

// Every year of both rules: a Sunday in the screen's own month layout,
// between 22 March and 25 April; the Julian rule's date is a Sunday of the
// Gregorian calendar too when moved into it, as -o prints it.
TEST(EasterSunday, IsASundayOfTheScreensMonthsInEveryYear) {
  for (std::int64_t year = FirstEasterYear; year <= LastEasterYear; ++year) {
    for (const CalendarSystem computus : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
      const CalendarDate easter = easterSunday(year, computus);
      ASSERT_EQ(easter.year, year);
      ASSERT_TRUE((easter.month == 3 && easter.day >= 22) || (easter.month == 4 && easter.day <= 25)) << text(easter);
      ASSERT_EQ(columnOnTheScreen(easter, computus), 7) << text(easter);
    }
    const CalendarDate eastern =
        dateIn(easterSunday(year, CalendarSystem::Julian), CalendarSystem::Julian, CalendarSystem::Gregorian);
    ASSERT_EQ(columnOnTheScreen(eastern, CalendarSystem::Gregorian), 7) << text(eastern);
  }
}

}  // namespace
