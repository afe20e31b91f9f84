// SPDX-License-Identifier: MIT
#include "app/easter_date.h"

namespace {

// The formula does not check its range: easterDate and markedDays let only whole years from 1 to
// 9999 through. For 2024, a = 10, h = 4, l = 5 and m = 0, so sum is 123: month 3, day 30 + 1, 31
// March.
CalendarDate gregorianEaster(std::int64_t year) {
  const std::int64_t a = year % 19;
  const std::int64_t b = year / 100;
  const std::int64_t c = year % 100;
  const std::int64_t d = b / 4;
  const std::int64_t e = b % 4;
  const std::int64_t f = (b + 8) / 25;
  const std::int64_t g = (b - f + 1) / 3;
  const std::int64_t h = (19 * a + b - d - g + 15) % 30;
  const std::int64_t i = c / 4;
  const std::int64_t k = c % 4;
  // h is at most 29 and k at most 3, so the 32 keeps the dividend from going negative, where %
  // would give a negative l.
  const std::int64_t l = (32 + 2 * e + 2 * i - h - k) % 7;
  const std::int64_t m = (a + 11 * h + 22 * l) / 451;
  const std::int64_t sum = h + l - 7 * m + 114;
  return {year, static_cast<int>(sum / 31), static_cast<int>(sum % 31 + 1)};
}

// For 2024, d = 25 and e = 6 give sum 145: 22 April of the Julian calendar, which the caller
// converts if it wants the other one.
CalendarDate julianEaster(std::int64_t year) {
  const std::int64_t a = year % 4;
  const std::int64_t b = year % 7;
  const std::int64_t c = year % 19;
  const std::int64_t d = (19 * c + 15) % 30;
  const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
  const std::int64_t sum = d + e + 114;
  return {year, static_cast<int>(sum / 31), static_cast<int>(sum % 31 + 1)};
}

}  // namespace

CalendarDate easterSunday(std::int64_t year, CalendarSystem computus) {
  return computus == CalendarSystem::Gregorian ? gregorianEaster(year) : julianEaster(year);
}
