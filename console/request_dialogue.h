#pragma once
// The program's entry and its control loop, and the three request questions.

#include "console/calendar_run.h"
#include "console/console.h"

enum class DialogueStep { AskRequest, ShowMonth, EndProgram };

// Runs the calendar on this console until the program ends. Never returns:
// every end goes through Console::endProcess.
[[noreturn]] void runCalendar(Console& console);
[[noreturn]] void runCalendar(CalendarRun& run);

// Asks year, month and calendar system until the system answer is accepted,
// and replaces the run's request with the answers.
void askRequest(CalendarRun& run);

// Shows one month and asks where to go next.
DialogueStep showMonth(CalendarRun& run);
