#include "calendar/month_layout.h"

#include "calendar/number_rules.h"

namespace {

bool isLeapYear(std::int64_t year, CalendarSystem system) {
  const bool julianLeap = remainderOf(year, 4) == 0;
  if (system == CalendarSystem::Julian) return julianLeap;
  return julianLeap && (remainderOf(year, 100) != 0 || remainderOf(year, 400) == 0);
}

// Small whole numbers: every month of a whole year and month that is shown
// has a day counter, a limit and leading blanks of this kind.
bool isSmallWhole(float value) { return value >= -64.0f && value <= 64.0f && value == floorOf(value); }

// The loop body, once for each day from the counter to the limit: the place
// of the day, its cell, and the label store, whose label read and cell write
// are both checked.
void placeDays(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid, RunTimeErrors& errors) {
  do {
    const float place = (layout.DayCounter + layout.LeadingBlanks) - 1.0f;
    layout.CellRow = 1.0f + floorOf(place / 7.0f);
    layout.CellColumn = static_cast<float>(remainderOf(roundToWhole(place), 7) + 1);

    const std::int64_t day = checkedIndex(roundToWhole(layout.DayCounter), DayLabelTableSize,
                                          errors, DayLabelStoreStatement);
    const DayLabel& label = tables.DayLabels[day];
    const std::int64_t row =
        checkedIndex(roundToWhole(layout.CellRow), GridRows, errors, DayLabelStoreStatement);
    const std::int64_t column =
        checkedIndex(roundToWhole(layout.CellColumn), GridColumns, errors, DayLabelStoreStatement);
    if (!errors.pending) grid.cells[row][column] = label;
    endStep(errors);

    layout.DayCounter = layout.DayCounter + 1.0f;
  } while (!(layout.DayCounter > layout.DayLimit));
}

// placeDays for small whole numbers, in integers. Every value it meets is a
// whole number far below 2^24 and every quotient by 7 is at least 1/7 away
// from a whole number unless it is one, so the float steps are exact and
// these give the same places, the same errors and the same final values;
// they are only about ten times faster.
void placeDaysInWholeNumbers(const CalendarTables& tables, MonthLayout& layout, MonthGrid& grid,
                             RunTimeErrors& errors) {
  const auto blanks = static_cast<int>(layout.LeadingBlanks);
  const auto limit = static_cast<int>(layout.DayLimit);
  auto day = static_cast<int>(layout.DayCounter);
  int row = 0;
  int column = 0;
  do {
    const int place = day + blanks - 1;
    row = 1 + (place >= 0 ? place / 7 : -((6 - place) / 7));  // floor of place / 7
    column = place % 7 + 1;                                   // truncating, as remainderOf
    const std::int64_t label = checkedIndex(day, DayLabelTableSize, errors, DayLabelStoreStatement);
    const std::int64_t cellRow = checkedIndex(row, GridRows, errors, DayLabelStoreStatement);
    const std::int64_t cellColumn = checkedIndex(column, GridColumns, errors, DayLabelStoreStatement);
    if (!errors.pending) {
      grid.cells[cellRow][cellColumn] = tables.DayLabels[label];
    } else {
      // A report may look at the working values: give them theirs first.
      layout.CellRow = static_cast<float>(row);
      layout.CellColumn = static_cast<float>(column);
      layout.DayCounter = static_cast<float>(day);
      endStep(errors);
    }
    ++day;
  } while (day <= limit);
  layout.CellRow = static_cast<float>(row);
  layout.CellColumn = static_cast<float>(column);
  layout.DayCounter = static_cast<float>(day);
}

}  // namespace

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
  day = floorOf((3.0f * (layout.AdjustedMonth + 1.0f)) / 5.0f) +
        (day + (30.0f * layout.AdjustedMonth));
  day = day - (request.GregorianFactor * layout.CenturyCorrection);
  layout.DayZeroNumber = 1721025.0f + day;  // shift onto the Julian Day count
  layout.DayZeroWeekday =
      static_cast<float>(remainderOf(roundToWhole(layout.DayZeroNumber), 7) + 1);

  // February takes the length of the request's own year, whichever month is shown.
  tables.MonthLengths[2] = isLeapYear(roundToWhole(request.Year), request.System) ? 29.0f : 28.0f;
}

void fillMonthGrid(const CalendarRequest& request, const CalendarTables& tables,
                   MonthLayout& layout, MonthGrid& grid, RunTimeErrors& errors) {
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) grid.cells[row][column] = TwoBlanks;
  }
  layout.LeadingBlanks = static_cast<float>(remainderOf(roundToWhole(layout.DayZeroWeekday), 7));

  // Loop head. When the month selects no table entry, this step stores
  // nothing: the limit and the counter keep their earlier values and the loop
  // body runs once with them.
  {
    const std::int64_t month =
        checkedIndex(roundToWhole(request.Month), MonthTableSize, errors, DayLoopHeadStatement);
    const float dayLimit = tables.MonthLengths[month];
    const bool failed = errors.pending;
    if (!failed) {
      layout.DayLimit = dayLimit;
      layout.DayCounter = 1.0f;
    }
    endStep(errors);
    if (!failed && layout.DayCounter > layout.DayLimit) return;
  }

  if (isSmallWhole(layout.DayCounter) && isSmallWhole(layout.DayLimit) && isSmallWhole(layout.LeadingBlanks)) {
    placeDaysInWholeNumbers(tables, layout, grid, errors);
  } else {
    placeDays(tables, layout, grid, errors);
  }
}
