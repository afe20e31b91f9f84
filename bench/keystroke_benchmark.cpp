// SPDX-License-Identifier: MIT
// One keystroke through the line input on an answer of 255 characters: the
// echo or redraw, the validation, and the publishing of the screen that every
// wait for a key does. The driver hands the waiting line input one key and
// resumes it, as a front end's loop does, so each benchmark iteration is
// exactly one key taken and dealt with, up to the next wait.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dialogue/read_answer.h"

namespace {

class InstantConsole final : public Console {
 public:
  // A front end keeps the published screen for its next frame.
  void publishScreen(const TextScreen& screen) override {
    shown_ = screen;
    benchmark::DoNotOptimize(shown_);
  }
  void showTextCursor(bool) override {}
  void startPause(int) override {}
  void showReport(const ReportRequest&) override {}
  void closeReport() override {}
  void exitProcess(int) override {}

 private:
  TextScreen shown_;
};

// Gives the waiting line input one key and lets it run to its next wait.
// Returns false when it did not wait for a key.
bool typeKey(CalendarRun& run, Key key) {
  if (run.waitingFor != RunWait::KeyOrStop) return false;
  run.typeAhead.push(key);
  resumeRun(run);
  return true;
}

constexpr Key Backspace = oneCodeKey(8);

// The question is asked on the last row of the print area, so that the long
// answer wraps and scrolls the screen, and every redraw has to undo that.
// The keys of `answer` are typed untimed; then every timed iteration types
// the next key of `cycle`.
void answerKeys(benchmark::State& state, AnswerKind kind, const std::string& answer, const std::vector<Key>& cycle) {
  InstantConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  for (int row = 1; row <= 23; ++row) writeLine(run.screen, "an earlier line");
  writeText(run.screen, "Gregorian/Julian (G/J)? ");
  Task<AnswerValue> question = readAnswer(run, kind);
  question.start();
  for (const char c : answer) {
    if (!typeKey(run, oneCodeKey(static_cast<unsigned char>(c)))) {
      state.SkipWithError("the line input stopped waiting for keys while the answer was typed");
      return;
    }
  }

  std::size_t next = 0;
  bool waiting = true;
  for (auto _ : state) {
    waiting = typeKey(run, cycle[next]);
    next = (next + 1) % cycle.size();
  }
  if (!waiting) {
    state.SkipWithError("the line input stopped waiting for keys");
    return;
  }
  run.stopRequest = true;  // the window is closed: the question returns
  resumeRun(run);
  if (!question.done()) {
    state.SkipWithError("the line input did not return on a stop request");
    return;
  }
  benchmark::DoNotOptimize(question.result());
  state.SetItemsProcessed(state.iterations());
}

// A comma outside quotes is refused: the answer grows to 255 characters, is
// found unacceptable and is redrawn at 254. The most work one key can cause.
void RefusedKeyOnLongTextAnswer(benchmark::State& state) {
  answerKeys(state, AnswerKind::Text, std::string(254, 'x'), {oneCodeKey(',')});
}
BENCHMARK(RefusedKeyOnLongTextAnswer)->Unit(benchmark::kMicrosecond);

// A character taking the answer to 255, then Backspace redrawing it at 254.
void TypeAndBackspaceOnLongTextAnswer(benchmark::State& state) {
  answerKeys(state, AnswerKind::Text, std::string(254, 'x'), {oneCodeKey('y'), Backspace});
}
BENCHMARK(TypeAndBackspaceOnLongTextAnswer)->Unit(benchmark::kMicrosecond);

// The same inside quotes, where commas are accepted and the split has to find
// the closing quote.
void TypeAndBackspaceOnLongQuotedAnswer(benchmark::State& state) {
  answerKeys(state, AnswerKind::Text, "\"" + std::string(253, ','), {oneCodeKey(','), Backspace});
}
BENCHMARK(TypeAndBackspaceOnLongQuotedAnswer)->Unit(benchmark::kMicrosecond);

// Number answers cannot grow to 255 characters; the longest is a binary number
// of 64 digits, on which a 65th digit is refused.
void RefusedDigitOnLongestNumberAnswer(benchmark::State& state) {
  answerKeys(state, AnswerKind::Number, "&B" + std::string(64, '1'), {oneCodeKey('1')});
}
BENCHMARK(RefusedDigitOnLongestNumberAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
