// SPDX-License-Identifier: MIT
#include "dialogue/navigation.h"

#include "dialogue/failure_reports.h"
#include "dialogue/question.h"

namespace {

constexpr int ClosingPollMilliseconds = 100;

}  // namespace

Task<DialogueStep> askNavigation(CalendarRun& run) {
  const AnswerValue answer = co_await ask(run, "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit", AnswerKind::Text);
  if (answerIsLetter(answer.text.view(), 'N')) {
    stepForward(run.request);
    co_return DialogueStep::ShowMonth;
  }
  if (answerIsLetter(answer.text.view(), 'P')) {
    stepBack(run.request);
    co_return DialogueStep::ShowMonth;
  }
  if (answerIsLetter(answer.text.view(), 'D')) co_return DialogueStep::AskRequest;
  co_return DialogueStep::EndProgram;
}

// A month that is not below 12 (or not comparable with it, such as NaN) goes to
// January of the next year; the float steps round like any other operation,
// so from 2^24 on a year step may leave the year where it was.
void stepForward(CalendarRequest& request) {
  if (request.Month < 12.0f) {
    request.Month = request.Month + 1.0f;
  } else {
    request.Month = 1.0f;
    request.Year = request.Year + 1.0f;
  }
}

void stepBack(CalendarRequest& request) {
  if (request.Month > 1.0f) {
    request.Month = request.Month - 1.0f;
  } else {
    request.Month = 12.0f;
    request.Year = request.Year - 1.0f;
  }
}

Task<> endProgram(CalendarRun& run) {
  // The bottom row alone becomes the print area; the line end blanks it.
  TextScreen& screen = run.screen;
  screen.printTop = ScreenRows;
  screen.printBottom = ScreenRows;
  screen.cursorRow = ScreenRows;
  screen.cursorColumn = 1;
  screen.cursorHeld = false;
  writeLine(screen);
  writeText(screen, "Press any key to continue");

  // Keys typed before the prompt appeared do not answer it.
  while (run.typeAhead.take().kind != KeyKind::None) {
  }
  for (;;) {
    co_await awaitInput(run, ClosingPollMilliseconds);
    co_await stopIfRequested(run);
    if (run.typeAhead.take().kind != KeyKind::None) break;
  }
  co_await stopProgram(run);
}
