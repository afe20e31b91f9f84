// SPDX-License-Identifier: MIT
#include "app/printing.h"

#include "dialogue/month_printout.h"

PrintedCalendar printedCalendar(const PrintRequest& request) {
  const bool wholeYear = request.span == PrintedSpan::Year;
  const int first = wholeYear ? 1 : request.month;
  const int last = wholeYear ? 12 : request.month;
  CalendarRequest month;
  month.Year = request.year;
  chooseCalendarSystem(month, request.system);

  PrintedCalendar printed;
  for (int number = first; number <= last; ++number) {
    month.Month = static_cast<float>(number);
    const MonthPrintout printout = printoutOfMonth(month);
    if (printout.report) {
      const std::string where = wholeYear ? "month " + std::to_string(number) + ": " : "";
      printed.errors.push_back(where + reportLine(*printout.report));
      continue;
    }
    if (!printed.text.empty()) printed.text += '\n';
    for (const std::string& line : printout.lines) printed.text += line + '\n';
  }
  return printed;
}
