// SPDX-License-Identifier: MIT
#include "app/todays_date.h"

#include <ctime>

CalendarDate julianCalendarDate(CalendarDate gregorian) {
  // Gregorian date to day number: years counted from March 4801 BC.
  const std::int64_t a = (14 - gregorian.month) / 12;
  const std::int64_t y = gregorian.year + 4800 - a;
  const std::int64_t m = gregorian.month + 12 * a - 3;
  const std::int64_t dayNumber = gregorian.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;

  // Day number to Julian calendar date: c counts days from 1 March 4801 BC
  // (Julian), d the counting years, e the day within one, n its month.
  const std::int64_t c = dayNumber + 32082;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - (1461 * d) / 4;
  const std::int64_t n = (5 * e + 2) / 153;
  CalendarDate julian;
  julian.day = static_cast<int>(e - (153 * n + 2) / 5 + 1);
  julian.month = static_cast<int>(n + 3 - 12 * (n / 10));
  julian.year = d - 4800 + n / 10;
  return julian;
}

std::optional<CalendarDate> todaysDate(CalendarSystem system) {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  const std::tm* local = std::localtime(&now);  // one thread: its static result is ours
  if (local == nullptr) return std::nullopt;
  CalendarDate date{local->tm_year + std::int64_t{1900}, local->tm_mon + 1, local->tm_mday};
  if (system == CalendarSystem::Julian) return julianCalendarDate(date);
  return date;
}
