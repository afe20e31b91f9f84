// SPDX-License-Identifier: MIT
#pragma once
// A month as text for standard output: the rows the calendar's screen shows
// for it, worked out by the screen's own code (showMonth) on a screen of its
// own, so that a printed month is always the month the window would show.

#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_request.h"
#include "dialogue/report_request.h"

struct MonthPrintout {
  // The title line, the weekday header and the six week rows, as UTF-8 by the
  // screen's code page, without blanks at their ends. Empty when a report
  // came up.
  std::vector<std::string> lines;
  // The first report box the screen would have shown for this month (only
  // extreme years raise one); nothing of such a month is printed.
  std::optional<ReportRequest> report;
};

MonthPrintout printoutOfMonth(const CalendarRequest& request);

// A report as one line: its title, a colon, and its text with each line
// break turned into a blank ("Unhandled Error #9: Line: 109 ...").
std::string reportLine(const ReportRequest& report);
