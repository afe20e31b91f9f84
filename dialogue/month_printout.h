// SPDX-License-Identifier: MIT
#pragma once
// A month as text for standard output: the rows the calendar's screen shows
// for it, worked out by the screen's own code (showMonth) on a screen of its
// own, so that a printed month is always the month the window would show.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/calendar_request.h"
#include "dialogue/report_request.h"

// Where a cell of the week rows stands in the printout: its line (0 is the
// title line) and the column of its first character.
struct PrintedCell {
  std::size_t line = 0;
  std::size_t column = 0;
};

struct MonthPrintout {
  // The title line, the weekday header and the six week rows, as UTF-8 by the
  // screen's code page, without blanks at their ends. Empty when a report
  // came up.
  std::vector<std::string> lines;
  // The first report box the screen would have shown for this month (only
  // extreme years raise one); nothing of such a month is printed.
  std::optional<ReportRequest> report;
  // The cells of the days asked for, in the order asked: nothing for a day
  // the month does not have.
  std::vector<std::optional<PrintedCell>> days;
};

// Each of `days` asks where that day stands (1 to 31; any other number is
// no day of the month).
MonthPrintout printoutOfMonth(const CalendarRequest& request, std::span<const int> days = {});

// A report as one line: its title, a colon, and its text with each line
// break turned into a blank ("Unhandled Error #9: Line: 109 ...").
std::string reportLine(const ReportRequest& report);
