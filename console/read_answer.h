#pragma once
// The line input through which every answer is typed.

#include "console/answer_rules.h"
#include "console/calendar_run.h"

// Code 7 shows nothing; typed into an answer it pauses the program instead.
constexpr unsigned char BellCode = 7;
constexpr int BellPauseMilliseconds = 250;

// Waits for one answer of this kind, ended by Enter, echoing and editing it on
// the run's screen. Returns early, with no line end, when a stop is requested.
AnswerValue readAnswer(CalendarRun& run, AnswerKind kind);
