// SPDX-License-Identifier: MIT
#pragma once
// A question of the dialogue: its prompt, then the answer typed to it.

#include <string_view>

#include "dialogue/answer_rules.h"
#include "dialogue/calendar_run.h"

// Writes the question and "? " and reads an answer of this kind. A stop
// requested meanwhile ends the program before the answer is used.
Task<AnswerValue> ask(CalendarRun& run, std::string_view question, AnswerKind kind);

// True when a text answer is exactly this one letter, upper or lower case:
// same length, same byte, no blanks around it.
bool answerIsLetter(std::string_view answer, char upperCase);
