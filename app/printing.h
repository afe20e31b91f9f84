// SPDX-License-Identifier: MIT
#pragma once
// What printing a month or a year writes: the months as the calendar's screen
// shows them (dialogue/month_printout.h), one after the other with an empty
// line between them.

#include <string>
#include <vector>

#include "app/command_line.h"

struct PrintedCalendar {
  std::string text;                 // for standard output: lines ended by line feeds
  std::vector<std::string> errors;  // lines for standard error, none when all went well
};

// `request` names a month or a year (not Today: the caller puts today's month
// in its place). A month whose display raises an error report prints nothing
// of itself; its error is the report's title and text, after "month N: "
// when the month is one of a year's twelve. The months of a year that raise
// none are printed all the same.
PrintedCalendar printedCalendar(const PrintRequest& request);
