// SPDX-License-Identifier: MIT
#include "terminal/terminal_console.h"

#include <algorithm>
#include <utility>

#include "screen/type_ahead_buffer.h"

// The terminal shows its own cursor: nothing blinks here.
TerminalConsole::TerminalConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now)
    : now_(now), hosted_(std::move(exit), std::move(now), false) {}

void TerminalConsole::start() {
  hosted_.start();
  followReport();
}

void TerminalConsole::take(const TerminalInput& input) {
  if (input.pasted) {
    // Into a screen that cannot be shown nothing is pasted.
    if (holdingKeys_) return;
    for (const TerminalKey& key : input.typed()) hosted_.paste(std::span<const Key>(&key.key, 1));
    return;
  }
  for (const TerminalKey& key : input.typed()) {
    if (!holdingKeys_) {
      takeKey(key);
    } else if (heldKeys_.size() < static_cast<std::size_t>(TypeAheadCapacity)) {
      heldKeys_.push_back(key);
    }
  }
  if (input.stopRequested) requestStop();
}

void TerminalConsole::holdKeys(bool held) {
  holdingKeys_ = held;
  if (held) return;
  for (const TerminalKey& key : heldKeys_) takeKey(key);
  heldKeys_.clear();
}

void TerminalConsole::takeKey(const TerminalKey& key) {
  if (box() == nullptr || hosted_.reportAnswered()) {
    hosted_.enterKey(key.key);
    return;
  }
  const ReportStep step = box_.keyPressed(key.reportKey, false);
  if (step.focusMoved) boxChanged_ = true;
  // The box stays up until the dialogue takes its answer and closes it.
  if (step.answer) hosted_.answerReport(*step.answer);
}

void TerminalConsole::requestStop() { hosted_.requestStop(); }

int TerminalConsole::pollTimeout() const {
  if (hosted_.pasteWaiting()) return 0;
  const std::optional<Clock::time_point> due = hosted_.nextDeadline();
  if (!due) return -1;
  // Rounded up, so that the loop never wakes before the end.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - now_()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

void TerminalConsole::endPauseIfDue() { hosted_.passTime(); }

void TerminalConsole::resume() {
  hosted_.resume();
  followReport();
}

void TerminalConsole::followReport() {
  const ReportRequest* report = hosted_.report();
  if (report == nullptr || hosted_.reportNumber() == boxReport_) return;
  boxReport_ = hosted_.reportNumber();
  box_.start(*report);
}

bool TerminalConsole::takeChanged() {
  const bool changed = hosted_.takeChanged();
  return std::exchange(boxChanged_, false) || changed;
}
