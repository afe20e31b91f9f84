// SPDX-License-Identifier: MIT
#include "dialogue/read_answer.h"

#include <array>
#include <string_view>

#include "dialogue/failure_reports.h"

namespace {

constexpr int PollMilliseconds = 10;
constexpr int TabWidth = 8;

enum : unsigned char {
  Backspace = 8,
  Tab = 9,
  LineFeed = 10,
  VerticalTab = 11,
  FormFeed = 12,
  Enter = 13,
  FileSeparator = 28,
  UnitSeparator = 31,
};

bool isIgnoredCode(unsigned char code) {
  return (code >= LineFeed && code <= FormFeed) || (code >= FileSeparator && code <= UnitSeparator);
}

// Shows the answer as if only its remaining characters had been typed: the
// screen of the moment the question started, with the answer written anew.
// Composed on the hidden copy, so scrolling caused by a longer answer is undone
// and the window never sees the screen without the answer.
void redrawAnswer(CalendarRun& run, const TextScreen& snapshot, TextScreen& hidden, const AnswerText& answer) {
  hidden = snapshot;
  for (const char c : answer.view()) writeText(hidden, std::string_view(&c, 1));
  run.screen = hidden;
}

}  // namespace

Task<AnswerValue> readAnswer(CalendarRun& run, AnswerKind kind) {
  AnswerValue value;

  const std::unique_ptr<TextScreen> snapshot = run.newScreenCopy();
  if (!snapshot) co_await reportCriticalError(run, SnapshotFailure);
  *snapshot = run.screen;
  const std::unique_ptr<TextScreen> hidden = run.newScreenCopy();
  if (!hidden) co_await reportCriticalError(run, HiddenCopyFailure);

  run.console.showTextCursor(true);
  AnswerText answer;
  int pendingBlanks = 0;  // blanks of a Tab not yet fed in
  for (;;) {
    Key key;
    if (pendingBlanks > 0) {
      --pendingBlanks;
      key = oneCodeKey(' ');
    } else {
      co_await awaitInput(run, PollMilliseconds);
      key = run.typeAhead.take();
    }
    if (run.stopRequest) {
      run.console.showTextCursor(false);
      co_return value;
    }
    if (key.kind != KeyKind::OneCode) continue;  // nothing typed, or a key without a character

    switch (key.code) {
      case Enter:
        writeLine(run.screen);
        run.console.showTextCursor(false);
        co_return value;
      case Backspace:
        if (answer.length > 0) {
          --answer.length;
          redrawAnswer(run, *snapshot, *hidden, answer);
          validateAnswer(answer.view(), kind, value);
        }
        break;
      case Tab:
        pendingBlanks = TabWidth - static_cast<int>(answer.length % TabWidth);
        break;
      case BellCode:
        // Its echo is a pause alone: it moves nothing, even a held cursor.
        co_await pauseRun(run, BellPauseMilliseconds);
        break;
      default:
        if (isIgnoredCode(key.code) || answer.length == MaximumAnswerLength) break;
        answer.characters[answer.length++] = static_cast<char>(key.code);
        writeText(run.screen, answer.view().substr(answer.length - 1));
        if (!validateAnswer(answer.view(), kind, value)) {
          --answer.length;  // the keystroke leaves no trace
          redrawAnswer(run, *snapshot, *hidden, answer);
          validateAnswer(answer.view(), kind, value);
        }
        break;
    }
  }
}
