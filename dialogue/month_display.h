// SPDX-License-Identifier: MIT
#pragma once
// Shows one month: an empty row, the title line, the weekday header, six week
// rows and an empty row.

#include "dialogue/calendar_run.h"

// Works out the month of the run's request and prints it below what the
// screen already shows: prepareMonth, printMonthHead, fillMonthGrid and
// printMonthWeeks, in this order. The errors the grid fill recorded are
// reported before the week rows are printed, under the head.
Task<> showMonth(CalendarRun& run);

// The empty row, the title line (its read of the month title is step 82) and
// the weekday header. An error of the title line is reported before the
// header is written.
Task<> printMonthHead(CalendarRun& run);

// The six week rows of the grid and an empty row.
void printMonthWeeks(CalendarRun& run);
