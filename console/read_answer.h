#pragma once
// The line input through which every answer is typed.

#include <string_view>

#include "console/answer_rules.h"
#include "console/calendar_run.h"

// Waits for one answer of this kind, ended by Enter, echoing and editing it on
// the run's screen. Returns early, with no line end, when a stop is requested.
AnswerValue readAnswer(CalendarRun& run, AnswerKind kind);

// True when a text answer is exactly this one letter, upper or lower case:
// same length, same byte, no blanks around it.
bool answerIsLetter(std::string_view answer, char upperCase);

// Publishes the run's screen and sleeps; every wait of the calendar goes
// through here, so the window always shows what was written before it.
void pauseRun(CalendarRun& run, int milliseconds);
