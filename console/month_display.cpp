#include "console/month_display.h"

#include "calendar/number_rules.h"
#include "console/number_text.h"

namespace {

constexpr std::string_view WeekdayHeader = "Mo Tu We Th Fr SA SU";

void emptyLine(CalendarRun& run) { writeText(run.screen, "", true, run.console); }

}  // namespace

void printMonthHead(CalendarRun& run) {
  emptyLine(run);

  // The title line is one step: when the month selects no title, none of it is
  // written, not even its line end, and the header takes its row.
  const std::int64_t month = checkedIndex(roundToWhole(run.request.Month), MonthTableSize,
                                          run.errors, TitleLineStatement);
  if (!run.errors.pending) {
    writeItem(run.screen, run.tables.MonthNames[month], run.console);
    writeItem(run.screen, "     ", run.console);
    writeItem(run.screen, numberText(run.request.Year) + " ", run.console);
    emptyLine(run);
  }
  endStep(run.errors);

  writeItem(run.screen, WeekdayHeader, run.console);
  emptyLine(run);
}

void printMonthWeeks(CalendarRun& run) {
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      writeItem(run.screen, run.grid.cells[row][column], run.console);
      if (column < 7) {
        writeItem(run.screen, " ", run.console);
      } else {
        emptyLine(run);
      }
    }
  }
  emptyLine(run);
}
