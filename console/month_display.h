#pragma once
// Prints one month: an empty row, the title line, the weekday header, six week
// rows and an empty row.

#include "console/calendar_run.h"

// The empty row, the title line (its read of the month title is step 82) and
// the weekday header.
void printMonthHead(CalendarRun& run);

// The six week rows of the grid and an empty row.
void printMonthWeeks(CalendarRun& run);
