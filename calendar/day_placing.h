// SPDX-License-Identifier: MIT
#pragma once
// The two ways the month layout places the days of a month in its grid, the
// loop body of fillMonthGrid. Only fillMonthGrid calls them; they are declared
// here so that a test can run both on the same month and hold the fast one to
// the general one, which is the calendar's own arithmetic.

#include "calendar/calendar_tables.h"
#include "calendar/month_layout.h"
#include "calendar/run_time_errors.h"

// The general loop body, in 32-bit floats, once for each day from the counter
// to the limit (and once at least): the place of the day, its cell, and the
// label store, whose label read and cell write are both checked. Leaves the
// counter at its first value past the limit, and the cell of the last day
// placed in CellRow and CellColumn.
void placeDays(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid, RunTimeErrors& errors);

// Whether placeDays would meet only small whole numbers and no error on this
// layout, so that placeDaysInWholeNumbers may stand in for it.
bool placesEveryDayInTheGrid(const MonthLayout& layout);

// placeDays in whole numbers, for a layout that placesEveryDayInTheGrid
// accepts: the same cells, the same final counter, row and column, and no
// error.
void placeDaysInWholeNumbers(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid);
