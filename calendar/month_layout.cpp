// SPDX-License-Identifier: MIT
#include "calendar/month_layout.h"

#include "calendar/day_placing.h"
#include "calendar/number_rules.h"

namespace {

bool isLeapYear(std::int64_t year, CalendarSystem system) {
  const bool julianLeap = remainderOf(year, 4) == 0;
  if (system == CalendarSystem::Julian) return julianLeap;
  return julianLeap && (remainderOf(year, 100) != 0 || remainderOf(year, 400) == 0);
}

bool isWhole(float value) { return value == floorOf(value); }

}  // namespace

// The loop body, once for each day from the counter to the limit: the place
// of the day, its cell, and the label store, whose label read and cell write
// are both checked.
void placeDays(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid, RunTimeErrors& errors) {
  do {
    const float place = (layout.DayCounter + layout.LeadingBlanks) - 1.0f;
    layout.CellRow = 1.0f + floorOf(place / 7.0f);
    layout.CellColumn = static_cast<float>(remainderOf(roundToWhole(place), 7) + 1);

    const std::int64_t day =
        checkedIndex(roundToWhole(layout.DayCounter), DayLabelTableSize, errors, DayLabelStoreStatement);
    const DayLabel& label = tables.DayLabels[static_cast<std::size_t>(day)];
    const std::int64_t row = checkedIndex(roundToWhole(layout.CellRow), GridRows, errors, DayLabelStoreStatement);
    const std::int64_t column =
        checkedIndex(roundToWhole(layout.CellColumn), GridColumns, errors, DayLabelStoreStatement);
    if (!errors.pending) grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = label;
    endStep(errors);

    layout.DayCounter = layout.DayCounter + 1.0f;
  } while (!(layout.DayCounter > layout.DayLimit));
}

// Whether placeDays would meet only small whole numbers and no error: a whole
// counter from 0 up to a whole limit of at most 31, whole leading blanks, and
// places from -1 (the unprinted corner cell) to 41 (the last printed one).
// Every month shown of a whole year from -4712 on is such a month.
bool placesEveryDayInTheGrid(const MonthLayout& layout) {
  const float first = layout.DayCounter;
  const float last = layout.DayLimit;
  const float blanks = layout.LeadingBlanks;
  return isWhole(first) && isWhole(last) && isWhole(blanks) && first >= 0.0f && first <= last && last <= 31.0f &&
         (first + blanks) - 1.0f >= -1.0f && (last + blanks) - 1.0f <= 41.0f;
}

// placeDays for such a month, walking the grid cell by cell. Every value is
// a whole number far below 2^24 and every quotient by 7 is at least 1/7 away
// from a whole number unless it is one, so the float steps are exact: these
// are the same cells and the same final values, and no check can fail.
void placeDaysInWholeNumbers(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid) {
  const auto blanks = static_cast<int>(layout.LeadingBlanks);
  const auto last = static_cast<int>(layout.DayLimit);
  auto day = static_cast<int>(layout.DayCounter);
  int row = 0;
  int column = 0;
  if (day + blanks - 1 < 0) {  // place -1: the unprinted corner cell (0, 0)
    grid.cells[0][0] = tables.DayLabels[day];
    ++day;
    row = 1;
    column = 1;
  } else {
    const int place = day + blanks - 1;
    row = 1 + place / 7;
    column = place % 7 + 1;
  }
  for (; day <= last; ++day) {
    grid.cells[row][column] = tables.DayLabels[day];
    if (++column > 7) {
      column = 1;
      ++row;
    }
  }
  // The working values as the last day left them.
  const int lastPlace = last + blanks - 1;
  layout.CellRow = static_cast<float>(lastPlace < 0 ? 0 : 1 + lastPlace / 7);
  layout.CellColumn = static_cast<float>(lastPlace < 0 ? 0 : lastPlace % 7 + 1);
  layout.DayCounter = static_cast<float>(last + 1);
}

void prepareMonth(const CalendarRequest& request, CalendarTables& tables, MonthLayout& layout) {
  layout.AdjustedYear = request.Year;
  layout.AdjustedMonth = request.Month;
  if (request.Month < 3.0f) {
    layout.AdjustedMonth = layout.AdjustedMonth + 12.0f;
    layout.AdjustedYear = layout.AdjustedYear - 1.0f;
  }
  layout.CenturyNumber = floorOf(layout.AdjustedYear / 100.0f);
  layout.CenturyCorrection = (layout.CenturyNumber - floorOf(layout.CenturyNumber / 4.0f)) - 2.0f;

  // Days of the whole years before the adjusted year, leap days included.
  float day = floorOf(layout.AdjustedYear / 4.0f) + (layout.AdjustedYear * 365.0f);
  // Days of the months from March up to the adjusted month.
  day = floorOf((3.0f * (layout.AdjustedMonth + 1.0f)) / 5.0f) + (day + (30.0f * layout.AdjustedMonth));
  day = day - (request.GregorianFactor * layout.CenturyCorrection);
  layout.DayZeroNumber = 1721025.0f + day;  // shift onto the Julian Day count
  layout.DayZeroWeekday = static_cast<float>(remainderOf(roundToWhole(layout.DayZeroNumber), 7) + 1);

  // February takes the length of the request's own year, whichever month is shown.
  tables.MonthLengths[2] = isLeapYear(roundToWhole(request.Year), request.System) ? 29.0f : 28.0f;
}

void fillMonthGrid(const CalendarRequest& request, const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid,
                   RunTimeErrors& errors) {
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) grid.cells[row][column] = TwoBlanks;
  }
  layout.LeadingBlanks = static_cast<float>(remainderOf(roundToWhole(layout.DayZeroWeekday), 7));

  // Loop head. When the month selects no table entry, this step stores
  // nothing: the limit and the counter keep their earlier values and the loop
  // body runs once with them.
  {
    const std::int64_t month = checkedIndex(roundToWhole(request.Month), MonthTableSize, errors, DayLoopHeadStatement);
    const float dayLimit = tables.MonthLengths[static_cast<std::size_t>(month)];
    const bool failed = errors.pending;
    if (!failed) {
      layout.DayLimit = dayLimit;
      layout.DayCounter = 1.0f;
    }
    endStep(errors);
    if (!failed && layout.DayCounter > layout.DayLimit) return;
  }

  if (placesEveryDayInTheGrid(layout)) {
    placeDaysInWholeNumbers(tables, layout, grid);
  } else {
    placeDays(tables, layout, grid, errors);
  }
}
