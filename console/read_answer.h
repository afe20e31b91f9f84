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

// Hands the run's screen to the console when it changed since it was last
// handed over. Called before every wait, so the window shows all that was
// written before it and never a screen in the middle of a step.
void publishScreen(CalendarRun& run);

// Publishes the screen and sleeps; every pause of the calendar goes through here.
void pauseRun(CalendarRun& run, int milliseconds);
