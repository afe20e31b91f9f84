#pragma once
// How a run ends when something goes wrong or the user asks to stop.

#include "console/calendar_run.h"

// Ends the process through the console with this exit status.
[[noreturn]] void endRun(CalendarRun& run, int status);

// Ends the program at once with status 0; nothing more is written.
[[noreturn]] void stopProgram(CalendarRun& run);

// Shows "Unhandled Error #<n>" and lets the user go on (Yes) or stop (No).
// Returns only after Yes.
void reportRunTimeError(CalendarRun& run, int errorNumber, int statementNumber);

// Shows "Critical Error #<n>" with "Out of memory" and ends the program with
// status 0 once the box is closed.
[[noreturn]] void reportCriticalError(CalendarRun& run, int failureNumber);

// Failure numbers of the line input's two screen copies.
constexpr int SnapshotFailure = 16;
constexpr int HiddenCopyFailure = 17;

// Stops the program when the user asked for it; call between steps.
void stopIfRequested(CalendarRun& run);
