// SPDX-License-Identifier: MIT
#pragma once
// Places the days of one month in a Monday-first grid of six weeks.
//
// The day number of the day before the 1st comes from the classic
// "month 3 to 14" formula: January and February count as months 13 and 14 of
// the year before, so that the leap day falls at the end of a counting year and
// 30 * m + floor(3 * (m + 1) / 5) grows by exactly the length of month m for
// m = 3 (March) to 13 (January). The Gregorian day number is the Julian one
// less the century correction (13 days from March 1900 to February 2100).
//
// All arithmetic is in 32-bit floats with each operation rounded to 32 bits.
// For whole years -4712 to 41220 every intermediate sum is a whole number below
// 2^24 and the result is exactly the proleptic calendar; beyond that, the day
// number is rounded like any other float and the weekday may drift.

#include <array>

#include "calendar/calendar_request.h"
#include "calendar/calendar_tables.h"
#include "calendar/run_time_errors.h"

struct MonthLayout {
  float AdjustedYear = 0;
  float AdjustedMonth = 0;
  float CenturyNumber = 0;
  float CenturyCorrection = 0;
  float DayZeroNumber = 0;   // Julian Day Number of the day before the 1st
  float DayZeroWeekday = 0;  // 1 Monday .. 7 Sunday (0 for day number -1)
  float LeadingBlanks = 0;   // empty cells before the 1st in the first week
  float DayLimit = 0;
  float DayCounter = 0;
  float CellRow = 0;
  float CellColumn = 0;
};

// Rows 1 to 6 and columns 1 to 7 (Monday to Sunday) are the printed grid.
// Row 0 and column 0 exist but are never printed: for years before the Julian
// Day count starts, a day can land one place before the first cell, and it is
// stored there unseen.
constexpr int GridRows = 7;     // 0 to 6
constexpr int GridColumns = 8;  // 0 to 7

struct MonthGrid {
  std::array<std::array<DayLabel, GridColumns>, GridRows> cells{};  // all empty at start
};

// Works out the day numbers of the requested month and sets February's length
// in `tables` for the requested year.
void prepareMonth(const CalendarRequest& request, CalendarTables& tables, MonthLayout& layout);

// Clears the grid and places the days of the requested month. Errors of its
// two failing steps (the loop head and the label store) are recorded in
// `errors`, in the order they were raised, for the dialogue to report.
void fillMonthGrid(const CalendarRequest& request, const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid,
                   RunTimeErrors& errors);
