// SPDX-License-Identifier: MIT
#pragma once
// The date of Easter Sunday, by the two computus rules, in whole numbers.
//
// Gregorian computus (Meeus/Jones/Butcher), for year Y, all divisions
// truncating and every dividend positive:
//   a = Y mod 19   b = Y / 100   c = Y mod 100   d = b / 4   e = b mod 4
//   f = (b + 8) / 25   g = (b - f + 1) / 3   h = (19a + b - d - g + 15) mod 30
//   i = c / 4   k = c mod 4   l = (32 + 2e + 2i - h - k) mod 7
//   m = (a + 11h + 22l) / 451
//   month = (h + l - 7m + 114) / 31, day = (h + l - 7m + 114) mod 31 + 1
// (h is the epact's day of the Paschal full moon, l the days from it to the
// Sunday after, m the correction of the rare cases h = 29 and h = 28 with
// a > 10), a date of the Gregorian calendar from 22 March to 25 April.
//
// Julian computus (Meeus), the rule of the Eastern churches:
//   a = Y mod 4   b = Y mod 7   c = Y mod 19   d = (19c + 15) mod 30
//   e = (2a + 4b - d + 34) mod 7
//   month = (d + e + 114) / 31, day = (d + e + 114) mod 31 + 1
// a date of the Julian calendar from 22 March to 25 April.
//
// For the years 1 to 9999 (FirstEasterYear to LastEasterYear), those of the Christian era that a
// date of four digits holds; the tests check every one against a table of
// known dates and the screen's own months.

#include <cstdint>

#include "app/calendar_dates.h"

inline constexpr std::int64_t FirstEasterYear = 1;
inline constexpr std::int64_t LastEasterYear = 9999;

// Easter Sunday of `year` by the computus of `computus`, as a date of that
// same calendar.
CalendarDate easterSunday(std::int64_t year, CalendarSystem computus);
