// SPDX-License-Identifier: MIT
#pragma once
// Dates of either calendar as whole-number day counts, for what printing adds
// beside the screen's months: today's date in the Julian calendar, the day
// given by -H, ISO week numbers and the date of Easter. Never used to lay out
// a month: every month printed is the screen's own.
//
// Day numbers are Julian Day Numbers (1 January 4713 BC of the Julian
// calendar is day 0), by the usual whole-number formulas with March-based
// years (the leap day ends a counting year) and 153-day five-month cycles.
// Divisions are floored, so that the formulas hold for every date whose day
// number fits 64 bits, before year -4712 too.

#include <cstdint>

#include "calendar/calendar_request.h"

struct CalendarDate {
  std::int64_t year = 0;  // astronomical: 0 is 1 BC
  int month = 1;          // 1 to 12
  int day = 1;
};

// Whether `date` is a day of `system`: a month from 1 to 12 and a day of it.
bool isDayOf(CalendarDate date, CalendarSystem system);

std::int64_t dayNumberOf(CalendarDate date, CalendarSystem system);
CalendarDate dateOfDayNumber(std::int64_t dayNumber, CalendarSystem system);

// The same day in the other calendar, or in the same.
CalendarDate dateIn(CalendarDate date, CalendarSystem from, CalendarSystem to);

// The ISO 8601 week, 1 to 53, of a day: weeks run Monday to Sunday, and a
// week belongs to the year of its Thursday (so 1 January may lie in week 52
// or 53 of the year before, and 31 December in week 1 of the next).
int isoWeekOf(std::int64_t dayNumber);
