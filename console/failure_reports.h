#pragma once
// How a run ends when the user asks to stop or something goes wrong.

#include "console/calendar_run.h"

// Ends the program at once with exit status 0: nothing more is written and
// the console closes. Every way out of a run ends here: a stop request, No in
// a report, a closed critical report, and the key after the closing prompt.
[[noreturn]] void stopProgram(CalendarRun& run);

// Stops the program when the user asked for it; called between any two steps.
void stopIfRequested(CalendarRun& run);

// Shows "Unhandled Error #<n>" and lets the user go on (Yes) or stop (No).
// Returns only after Yes.
void reportRunTimeError(CalendarRun& run, int errorNumber, int statementNumber);

// Shows "Critical Error #<n>" with "Out of memory" and stops the program once
// the box is closed.
[[noreturn]] void reportCriticalError(CalendarRun& run, int failureNumber);

// Failure numbers of the line input's two screen copies.
constexpr int SnapshotFailure = 16;
constexpr int HiddenCopyFailure = 17;
