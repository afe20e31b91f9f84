// SPDX-License-Identifier: MIT
#include "dialogue/month_display.h"

#include "calendar/number_rules.h"
#include "dialogue/failure_reports.h"
#include "dialogue/number_text.h"

namespace {

constexpr std::string_view WeekdayHeader = "Mo Tu We Th Fr SA SU";

}  // namespace

Task<> showMonth(CalendarRun& run) {
  prepareMonth(run.request, run.tables, run.layout);
  co_await printMonthHead(run);
  fillMonthGrid(run.request, run.tables, run.layout, run.grid, run.errors);
  co_await reportRecordedErrors(run);
  printMonthWeeks(run);
}

Task<> printMonthHead(CalendarRun& run) {
  writeLine(run.screen);

  // The title line is one step: when the month selects no title, none of it is
  // written, not even its line end, and the header takes its row.
  const std::int64_t month =
      checkedIndex(roundToWhole(run.request.Month), MonthTableSize, run.errors, TitleLineStatement);
  if (!run.errors.pending) {
    writeItem(run.screen, run.tables.MonthNames[static_cast<std::size_t>(month)]);
    writeItem(run.screen, "     ");
    writeItem(run.screen, numberText(run.request.Year) + " ");
    writeLine(run.screen);
  }
  endStep(run.errors);
  co_await reportRecordedErrors(run);

  writeItem(run.screen, WeekdayHeader);
  writeLine(run.screen);
}

void printMonthWeeks(CalendarRun& run) {
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      writeItem(run.screen, run.grid.cells[row][column].text());
      if (column < 7) {
        writeItem(run.screen, " ");
      } else {
        writeLine(run.screen);
      }
    }
  }
  writeLine(run.screen);
}
