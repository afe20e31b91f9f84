#pragma once
// The program's entry and its control loop.

#include "console/calendar_run.h"
#include "console/console.h"

// Runs the calendar on this console until the program ends. Never returns:
// every end goes through Console::exitProcess.
[[noreturn]] void runCalendar(Console& console);
[[noreturn]] void runCalendar(CalendarRun& run);
