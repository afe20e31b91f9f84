// SPDX-License-Identifier: MIT
#pragma once
// Which typed answers are acceptable, and what they are worth.
//
// An answer is checked whole after every keystroke; a keystroke that would
// make it unacceptable is taken back. Every beginning of an acceptable answer
// is itself acceptable, so a number can be typed one character at a time.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

enum class AnswerKind { Number, Text };

constexpr std::size_t MaximumAnswerLength = 255;

// Up to 255 bytes held in place: typing an answer and taking its value never
// need memory that could be missing.
struct AnswerText {
  std::array<char, MaximumAnswerLength> characters{};
  std::size_t length = 0;

  std::string_view view() const { return {characters.data(), length}; }
  // Takes at most the first 255 bytes of `text`.
  void assign(std::string_view text) {
    length = std::min(text.size(), characters.size());
    std::copy_n(text.begin(), length, characters.begin());
  }
  friend bool operator==(const AnswerText& answer, std::string_view text) { return answer.view() == text; }
};

struct AnswerValue {
  float number = 0.0f;  // for Number answers
  AnswerText text;      // for Text answers
};

// Splits `answerText` by the quote and comma rules and checks it by the rules
// of `kind`. When it is acceptable, sets the field of `value` that belongs to
// `kind` and returns true; otherwise leaves `value` alone and returns false.
bool validateAnswer(std::string_view answerText, AnswerKind kind, AnswerValue& value);
