/*
 * Puts a question on the run's screen, reads the answer to it, and tests an answer for a single
 * letter in either case.
 */
#include "console/question.h"

#include "console/failure_reports.h"
#include "console/read_answer.h"

AnswerValue ask(CalendarRun& run, std::string_view question, AnswerKind kind) {
  writeText(run.screen, question);
  writeText(run.screen, "? ");
  AnswerValue answer = readAnswer(run, kind);
  // readAnswer returns early on a stop request, so this check comes before the unfinished answer
  // can be used.
  stopIfRequested(run);
  return answer;
}

bool answerIsLetter(std::string_view answer, char upperCase) {
  const char lowerCase = static_cast<char>(upperCase - 'A' + 'a');
  return answer.size() == 1 && (answer[0] == upperCase || answer[0] == lowerCase);
}
