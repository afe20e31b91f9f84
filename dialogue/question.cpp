// SPDX-License-Identifier: MIT
#include "dialogue/question.h"

#include "dialogue/failure_reports.h"
#include "dialogue/read_answer.h"

// Asks the dialogue's questions and matches one-letter replies; a stop request also makes
// readAnswer return, so the stop check comes before a possibly unfinished value can reach the
// caller.
Task<AnswerValue> ask(CalendarRun& run, std::string_view question, AnswerKind kind) {
  writeText(run.screen, question);
  writeText(run.screen, "? ");
  const AnswerValue answer = co_await readAnswer(run, kind);
  co_await stopIfRequested(run);
  co_return answer;
}

bool answerIsLetter(std::string_view answer, char upperCase) {
  const char lowerCase = static_cast<char>(upperCase - 'A' + 'a');
  return answer.size() == 1 && (answer[0] == upperCase || answer[0] == lowerCase);
}
