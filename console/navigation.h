#pragma once
// After each month: the step to the next or previous month, a new request, or
// the end of the program.

#include "calendar/calendar_request.h"
#include "console/calendar_run.h"
#include "console/request_dialogue.h"

DialogueStep askNavigation(CalendarRun& run);
void stepForward(CalendarRequest& request);
void stepBack(CalendarRequest& request);

// Writes the closing prompt on the bottom row, waits for a key and ends the
// program with status 0.
[[noreturn]] void endProgram(CalendarRun& run);
