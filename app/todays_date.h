// SPDX-License-Identifier: MIT
#pragma once
// Today's local date, in either calendar system.

#include <cstdint>
#include <optional>

#include "calendar/calendar_request.h"

struct CalendarDate {
  std::int64_t year = 0;  // astronomical: 0 is 1 BC
  int month = 1;          // 1 to 12
  int day = 1;
};

// The same day in the Julian calendar as the given Gregorian date, through its
// Julian Day Number (whole-number formulas with March-based years, so that the
// leap day ends a counting year, and 153-day five-month cycles). For dates
// from 1 March 4800 BC of the Gregorian calendar on, where every dividend of
// the formulas is positive.
CalendarDate julianCalendarDate(CalendarDate gregorian);

// The local date now: the Gregorian date the system clock gives, or the
// Julian calendar's date of the same day. Nothing when the clock or the local
// time cannot be read.
std::optional<CalendarDate> todaysDate(CalendarSystem system);
