// SPDX-License-Identifier: MIT
#pragma once
// The program's entry and its control loop: one DialogueStep after the other.

#include "dialogue/calendar_run.h"

// Runs the calendar until the program ends; the task never finishes, since
// every end goes through stopProgram. The caller starts it and resumes the
// run whenever what it waits for has come (CalendarSession does both).
Task<> runCalendar(CalendarRun& run);
