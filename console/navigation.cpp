#include "console/navigation.h"

#include "console/failure_reports.h"
#include "console/question.h"

namespace {

constexpr int ClosingPollMilliseconds = 100;

}  // namespace

DialogueStep askNavigation(CalendarRun& run) {
  const AnswerValue answer = ask(run, "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit", AnswerKind::Text);
  if (answerIsLetter(answer.text.view(), 'N')) {
    stepForward(run.request);
    return DialogueStep::ShowMonth;
  }
  if (answerIsLetter(answer.text.view(), 'P')) {
    stepBack(run.request);
    return DialogueStep::ShowMonth;
  }
  if (answerIsLetter(answer.text.view(), 'D')) return DialogueStep::AskRequest;
  return DialogueStep::EndProgram;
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

void endProgram(CalendarRun& run) {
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
  while (run.console.takeKey().kind != KeyKind::None) {
  }
  for (;;) {
    awaitInput(run, ClosingPollMilliseconds);
    stopIfRequested(run);
    if (run.console.takeKey().kind != KeyKind::None) break;
  }
  stopProgram(run);
}
