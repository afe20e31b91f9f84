// SPDX-License-Identifier: MIT
#pragma once
// After each month: the step to the next or previous month, a new request, or
// the orderly end of the program.

#include "calendar/calendar_request.h"
#include "dialogue/calendar_run.h"

// Asks where to go from the month just shown; steps the request for N and P.
Task<DialogueStep> askNavigation(CalendarRun& run);
void stepForward(CalendarRequest& request);
void stepBack(CalendarRequest& request);

// The orderly end: writes the closing prompt on the bottom row, waits for a
// key and stops the program. Never finishes.
Task<> endProgram(CalendarRun& run);
