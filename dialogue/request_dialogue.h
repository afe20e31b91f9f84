// SPDX-License-Identifier: MIT
#pragma once
// The three questions that make up a request.

#include "dialogue/calendar_run.h"

// Asks year, month and calendar system until the system answer is accepted,
// and replaces the run's request with the answers.
Task<> askRequest(CalendarRun& run);
