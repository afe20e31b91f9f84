// SPDX-License-Identifier: MIT
#pragma once
// The line input through which every answer is typed.

#include "dialogue/answer_rules.h"
#include "dialogue/calendar_run.h"

// Code 7 shows nothing; typed into an answer it pauses the program instead.
constexpr unsigned char BellCode = 7;
constexpr int BellPauseMilliseconds = 250;

// Waits for one answer of this kind, ended by Enter, echoing and editing it on
// the run's screen. Returns early, with no line end, when a stop is requested.
Task<AnswerValue> readAnswer(CalendarRun& run, AnswerKind kind);
