// SPDX-License-Identifier: MIT
#pragma once
// An independent model of the calendars for checking the calendar's own float
// arithmetic: Julian Day Numbers in whole numbers, by the usual integer
// formula (March-based years, 153-day five-month cycles).

#include <cstdint>

#include "calendar/calendar_request.h"

// Julian Day Number of a date from year -4712 on, in whole numbers.
inline std::int64_t julianDay(std::int64_t year, std::int64_t month, std::int64_t day, CalendarSystem system) {
  const std::int64_t a = (14 - month) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  const std::int64_t days = day + (153 * m + 2) / 5 + 365 * y + y / 4;
  if (system == CalendarSystem::Julian) return days - 32083;
  return days - y / 100 + y / 400 - 32045;
}

// The number of days of a month, 1 to 12, of a year from -4712 on.
inline int daysInMonth(std::int64_t year, std::int64_t month, CalendarSystem system) {
  const std::int64_t next = month == 12 ? julianDay(year + 1, 1, 1, system) : julianDay(year, month + 1, 1, system);
  return static_cast<int>(next - julianDay(year, month, 1, system));
}
