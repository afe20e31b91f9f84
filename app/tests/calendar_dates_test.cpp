// SPDX-License-Identifier: MIT
#include "app/calendar_dates.h"

#include <gtest/gtest.h>

#include "day_numbers.h"

namespace {

// Day numbers both ways, before the Julian Day count too, against the
// whole-number day count the tests keep apart from the program (which holds
// from -4712 on) and, before it, against whole 400- and 4-year cycles.
TEST(CalendarDates, DayNumbersGoBothWaysInBothCalendars) {
  for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
    for (std::int64_t year = -4712; year <= 41220; year += 53) {
      for (int month = 1; month <= 12; ++month) {
        const CalendarDate first{year, month, 1};
        ASSERT_EQ(dayNumberOf(first, system), julianDay(year, month, 1, system)) << year << "-" << month;
        const int length = daysInMonth(year, month, system);
        ASSERT_TRUE(isDayOf({year, month, length}, system));
        ASSERT_FALSE(isDayOf({year, month, length + 1}, system));
        const CalendarDate back = dateOfDayNumber(dayNumberOf({year, month, length}, system), system);
        ASSERT_EQ(back.year * 10000 + back.month * 100 + back.day, year * 10000 + month * 100 + length);
      }
    }
    const std::int64_t cycle = system == CalendarSystem::Gregorian ? 146097 : 1461;
    const std::int64_t years = system == CalendarSystem::Gregorian ? 400 : 4;
    for (const CalendarDate date :
         {CalendarDate{-10000, 2, 29}, CalendarDate{-4713, 12, 31}, CalendarDate{-6000, 3, 1}}) {
      const CalendarDate later{date.year + 4 * years, date.month, date.day};
      EXPECT_EQ(dayNumberOf(later, system) - dayNumberOf(date, system), 4 * cycle);
      const CalendarDate back = dateOfDayNumber(dayNumberOf(date, system), system);
      EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day, date.year * 10000 + date.month * 100 + date.day);
    }
  }
  EXPECT_FALSE(isDayOf({2023, 2, 29}, CalendarSystem::Gregorian));
  EXPECT_FALSE(isDayOf({1900, 2, 29}, CalendarSystem::Gregorian));
  EXPECT_TRUE(isDayOf({1900, 2, 29}, CalendarSystem::Julian));
  EXPECT_FALSE(isDayOf({2024, 13, 1}, CalendarSystem::Gregorian));
  EXPECT_FALSE(isDayOf({2024, 4, 0}, CalendarSystem::Gregorian));
}

// Weeks at the turns of years, where ISO 8601 moves days into the year of
// their week's Thursday.
TEST(CalendarDates, IsoWeeksAtTheTurnsOfYears) {
  struct Case {
    CalendarDate date;
    int week;
  };
  const Case cases[] = {
      {{2024, 1, 1}, 1},  {{2024, 12, 29}, 52}, {{2024, 12, 30}, 1},  {{2021, 1, 1}, 53}, {{2021, 1, 3}, 53},
      {{2021, 1, 4}, 1},  {{2020, 12, 31}, 53}, {{2026, 12, 31}, 53}, {{2027, 1, 3}, 53}, {{2008, 12, 29}, 1},
      {{2010, 1, 3}, 53}, {{2005, 1, 2}, 53},   {{2024, 11, 15}, 46}, {{2000, 2, 29}, 9}, {{1, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isoWeekOf(dayNumberOf(c.date, CalendarSystem::Gregorian)), c.week)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  // Every year: 4 January is in week 1, 28 December in the year's last
  // week, which is 53 exactly when the year begins on a Thursday or is a
  // leap year beginning on a Wednesday.
  for (std::int64_t year = -4712; year <= 41220; ++year) {
    const std::int64_t january4 = dayNumberOf({year, 1, 4}, CalendarSystem::Gregorian);
    ASSERT_EQ(isoWeekOf(january4), 1) << year;
    const std::int64_t first = dayNumberOf({year, 1, 1}, CalendarSystem::Gregorian);
    const std::int64_t weekday = ((first % 7) + 7) % 7;  // 0 Monday
    const bool leap = isDayOf({year, 2, 29}, CalendarSystem::Gregorian);
    const int weeks = weekday == 3 || (leap && weekday == 2) ? 53 : 52;
    ASSERT_EQ(isoWeekOf(dayNumberOf({year, 12, 28}, CalendarSystem::Gregorian)), weeks) << year;
  }
}

}  // namespace
