// SPDX-License-Identifier: MIT
#include "app/printing.h"

#include "app/month_columns.h"
#include "dialogue/navigation.h"
#include "dialogue/number_text.h"

namespace {

// The number text of a year without its sign position ("2024", "-44").
std::string yearText(float year) {
  const std::string text = numberText(year);
  return text.starts_with(' ') ? text.substr(1) : text;
}

}  // namespace

std::vector<CalendarRequest> printedMonths(const PrintRequest& request) {
  CalendarRequest month;
  month.Year = request.year;
  chooseCalendarSystem(month, request.system);
  std::vector<CalendarRequest> months;
  if (request.span == PrintedSpan::Year) {
    for (int number = 1; number <= 12; ++number) {
      month.Month = static_cast<float>(number);
      months.push_back(month);
    }
    return months;
  }
  month.Month = static_cast<float>(request.month);
  for (int step = 0; step < request.monthsBefore; ++step) stepBack(month);
  for (int step = 0; step <= request.monthsBefore + request.monthsAfter; ++step) {
    if (step > 0) stepForward(month);
    months.push_back(month);
  }
  return months;
}

PrintedCalendar printedCalendar(const PrintRequest& request, std::optional<CalendarDate> marked) {
  const std::vector<CalendarRequest> months = printedMonths(request);
  PrintedCalendar printed;
  std::vector<MonthBlock> blocks;
  for (const CalendarRequest& month : months) {
    const bool markedMonth =
        marked && static_cast<float>(marked->year) == month.Year && static_cast<float>(marked->month) == month.Month;
    MonthPrintout printout = printoutOfMonth(month, markedMonth ? marked->day : 0);
    if (printout.report) {
      std::string where;
      if (months.size() > 1) {
        where = "month " + std::to_string(static_cast<int>(month.Month)) +
                (request.span == PrintedSpan::Year ? "" : " of " + yearText(month.Year)) + ": ";
      }
      printed.errors.push_back(where + reportLine(*printout.report));
      continue;
    }
    blocks.push_back({std::move(printout.lines), printout.day});
  }
  printed.text = monthsInColumns(blocks, request.columns);
  return printed;
}
