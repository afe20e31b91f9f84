// SPDX-License-Identifier: MIT
#pragma once
// What printing months or a year writes: each month as the calendar's screen
// shows it (dialogue/month_printout.h), set in columns (app/month_columns.h).

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/todays_date.h"

struct PrintedCalendar {
  std::string text;                 // for standard output: lines ended by line feeds
  std::vector<std::string> errors;  // lines for standard error, none when all went well
};

// The months `request` prints, in order: the twelve of its year, or its month
// with the months before and after it, stepped as the screen's P and N step
// (in its 32-bit arithmetic, so that a step from a year of 2^24 or more may
// stay in the same year). `request` holds the month and year to print: for
// today's, the caller has put them in.
std::vector<CalendarRequest> printedMonths(const PrintRequest& request);

// What `request` prints: the date of Easter (for EasterDate), or its months.
// A month whose display raises an error report
// prints nothing of itself and leaves no gap; its error is the report's title
// and text, after "month N: " when it is one of a year's twelve and after
// "month N of YEAR: " when it is one of other months. The months that raise
// none are printed all the same. The day `marked`, in the calendar system of
// the request, is shown in reverse video where its month is printed, and so
// is Easter Sunday of each month's year with markEaster (by the computus of
// the request's system); with weekNumbers every month has its ISO weeks at
// its left. A year without an Easter date is an error of its own.
PrintedCalendar printedCalendar(const PrintRequest& request, std::optional<CalendarDate> marked);
