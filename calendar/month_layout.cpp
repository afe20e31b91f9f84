#include "calendar/month_layout.h"

#include "calendar/number_rules.h"

namespace {

bool isLeapYear(std::int64_t year, CalendarSystem system) {
  const bool julianLeap = remainderOf(year, 4) == 0;
  if (system == CalendarSystem::Julian) return julianLeap;
  return julianLeap && (remainderOf(year, 100) != 0 || remainderOf(year, 400) == 0);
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
  tables.MonthLengths[2] = isLeapYear(roundToWhole(request.Year), request.system) ? 29.0f : 28.0f;
}

void fillMonthGrid(const CalendarRequest& request, const CalendarTables& tables,
                   MonthLayout& layout, MonthGrid& grid, RunTimeErrors& errors) {
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) grid.cells[row][column] = "  ";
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

  do {
    const float place = (layout.DayCounter + layout.LeadingBlanks) - 1.0f;
    layout.CellRow = 1.0f + floorOf(place / 7.0f);
    layout.CellColumn = static_cast<float>(remainderOf(roundToWhole(place), 7) + 1);

    // The label store: the label read and the cell written are both checked.
    const std::int64_t day = checkedIndex(roundToWhole(layout.DayCounter), DayLabelTableSize,
                                          errors, DayLabelStoreStatement);
    const std::string& label = tables.DayLabels[day];
    const std::int64_t row =
        checkedIndex(roundToWhole(layout.CellRow), GridRows, errors, DayLabelStoreStatement);
    const std::int64_t column =
        checkedIndex(roundToWhole(layout.CellColumn), GridColumns, errors, DayLabelStoreStatement);
    if (!errors.pending) grid.cells[row][column] = label;
    endStep(errors);

    layout.DayCounter = layout.DayCounter + 1.0f;
  } while (!(layout.DayCounter > layout.DayLimit));
}
