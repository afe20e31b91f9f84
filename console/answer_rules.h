#pragma once
// Which typed answers are acceptable, and what they are worth.
//
// An answer is checked whole after every keystroke; a keystroke that would
// make it unacceptable is taken back. Every beginning of an acceptable answer
// is itself acceptable, so a number can be typed one character at a time.

#include <string>
#include <string_view>

enum class AnswerKind { Number, Text };

struct AnswerValue {
  float number = 0.0f;  // for Number answers
  std::string text;     // for Text answers
};

// Splits `answerText` by the quote and comma rules and checks it by the rules
// of `kind`. When it is acceptable, sets the field of `value` that belongs to
// `kind` and returns true; otherwise leaves `value` alone and returns false.
bool validateAnswer(std::string_view answerText, AnswerKind kind, AnswerValue& value);
