// One keystroke through the line input on an answer of 255 characters: the
// echo or redraw, the validation, and the publishing of the screen that every
// poll does. The console hands out keys at once and never sleeps, so each
// benchmark iteration is exactly one key taken and dealt with.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/read_answer.h"

namespace {

class InstantConsole final : public Console {
 public:
  // The keys of `answer` are typed untimed; then every timed iteration takes
  // the next key of `cycle`.
  InstantConsole(benchmark::State& state, std::string answer, std::vector<Key> cycle)
      : state_(state), answer_(std::move(answer)), cycle_(std::move(cycle)) {}

  Key takeKey() override {
    if (typed_ < answer_.size()) return oneCodeKey(static_cast<unsigned char>(answer_[typed_++]));
    if (!state_.KeepRunning()) {
      stop_ = true;
      return {};
    }
    const Key key = cycle_[next_];
    next_ = (next_ + 1) % cycle_.size();
    return key;
  }
  bool stopRequested() override { return stop_; }
  // A window console copies the published screen for its drawing thread.
  void publishScreen(const TextScreen& screen) override {
    shown_ = screen;
    benchmark::DoNotOptimize(shown_);
  }
  void showTextCursor(bool) override {}
  MessageBoxAnswer showMessageBox(const char*, const char*, MessageBoxButtons) override { return MessageBoxAnswer::Ok; }
  void waitForInput(int) override {}
  void sleepMilliseconds(int) override {}
  [[noreturn]] void exitProcess(int) override { std::abort(); }

 private:
  benchmark::State& state_;
  std::string answer_;
  std::vector<Key> cycle_;
  std::size_t typed_ = 0;
  std::size_t next_ = 0;
  bool stop_ = false;
  TextScreen shown_;
};

constexpr Key Backspace = oneCodeKey(8);

// The question is asked on the last row of the print area, so that the long
// answer wraps and scrolls the screen, and every redraw has to undo that.
void answerKeys(benchmark::State& state, AnswerKind kind, const std::string& answer, std::vector<Key> cycle) {
  InstantConsole console(state, answer, std::move(cycle));
  CalendarRun run(console);
  clearScreen(run.screen);
  for (int row = 1; row <= 23; ++row) writeLine(run.screen, "an earlier line");
  writeText(run.screen, "Gregorian/Julian (G/J)? ");
  const AnswerValue value = readAnswer(run, kind);
  benchmark::DoNotOptimize(value);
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
