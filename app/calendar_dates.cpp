// SPDX-License-Identifier: MIT
#include "app/calendar_dates.h"

namespace {

std::int64_t floorDiv(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  return quotient - ((dividend % divisor != 0) && ((dividend < 0) != (divisor < 0)) ? 1 : 0);
}

constexpr std::int64_t DaysOf400GregorianYears = 146097;
constexpr std::int64_t DaysOf4Years = 1461;

}  // namespace

bool isDayOf(CalendarDate date, CalendarSystem system) {
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  const CalendarDate next =
      date.month == 12 ? CalendarDate{date.year + 1, 1, 1} : CalendarDate{date.year, date.month + 1, 1};
  const CalendarDate first{date.year, date.month, 1};
  return date.day <= dayNumberOf(next, system) - dayNumberOf(first, system);
}

std::int64_t dayNumberOf(CalendarDate date, CalendarSystem system) {
  // y counts March-based years from March 4801 BC, m months from March.
  const std::int64_t a = date.month <= 2 ? 1 : 0;
  const std::int64_t y = date.year + 4800 - a;
  const std::int64_t m = date.month + 12 * a - 3;
  const std::int64_t days = date.day + (153 * m + 2) / 5 + 365 * y + floorDiv(y, 4);
  if (system == CalendarSystem::Julian) return days - 32083;
  return days - floorDiv(y, 100) + floorDiv(y, 400) - 32045;
}

CalendarDate dateOfDayNumber(std::int64_t dayNumber, CalendarSystem system) {
  // c counts days from 1 March 4801 BC of the system, b the whole Gregorian
  // cycles of 400 years in it, d the March-based years after them, e the day
  // within the year and n its month from March.
  std::int64_t b = 0;
  std::int64_t c = 0;
  if (system == CalendarSystem::Gregorian) {
    const std::int64_t a = dayNumber + 32044;
    b = floorDiv(4 * a + 3, DaysOf400GregorianYears);
    c = a - floorDiv(DaysOf400GregorianYears * b, 4);
  } else {
    c = dayNumber + 32082;
  }
  const std::int64_t d = floorDiv(4 * c + 3, DaysOf4Years);
  const std::int64_t e = c - floorDiv(DaysOf4Years * d, 4);
  const std::int64_t n = (5 * e + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(e - (153 * n + 2) / 5 + 1);
  date.month = static_cast<int>(n + 3 - 12 * (n / 10));
  date.year = 100 * b + d - 4800 + n / 10;
  return date;
}

CalendarDate dateIn(CalendarDate date, CalendarSystem from, CalendarSystem to) {
  if (from == to) return date;
  return dateOfDayNumber(dayNumberOf(date, from), to);
}

int isoWeekOf(std::int64_t dayNumber) {
  // Day number 0 is a Monday; the week's Thursday decides its year.
  const std::int64_t weekday = dayNumber - 7 * floorDiv(dayNumber, 7);  // 0 Monday .. 6 Sunday
  const std::int64_t thursday = dayNumber - weekday + 3;
  const std::int64_t yearStart =
      dayNumberOf({dateOfDayNumber(thursday, CalendarSystem::Gregorian).year, 1, 1}, CalendarSystem::Gregorian);
  return static_cast<int>((thursday - yearStart) / 7 + 1);
}
