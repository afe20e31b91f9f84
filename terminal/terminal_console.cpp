// SPDX-License-Identifier: MIT
#include "terminal/terminal_console.h"

#include <algorithm>
#include <utility>

#include "screen/type_ahead_buffer.h"

TerminalConsole::TerminalConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now)
    : exit_(std::move(exit)), now_(std::move(now)) {}

void TerminalConsole::start() { session_.start(); }

void TerminalConsole::take(const TerminalInput& input) {
  if (input.pasted) {
    // Into a screen that cannot be shown nothing is pasted.
    if (holdingKeys_) return;
    for (const TerminalKey& key : input.typed()) session_.paste(std::span<const Key>(&key.key, 1));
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
  if (!boxOpen_ || boxAnswered_) {
    session_.enterKey(key.key);
    return;
  }
  const ReportStep step = box_.keyPressed(key.reportKey, false);
  if (step.focusMoved) changed_ = true;
  if (step.answer) {
    // The box stays up until the dialogue takes its answer and closes it.
    boxAnswered_ = true;
    session_.answerReport(*step.answer);
  }
}

void TerminalConsole::requestStop() { session_.requestStop(); }

int TerminalConsole::pollTimeout() const {
  if (session_.pasteWaiting()) return 0;
  if (!pauseEnd_) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*pauseEnd_ - now_()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

void TerminalConsole::endPauseIfDue() {
  if (!pauseEnd_ || now_() < *pauseEnd_) return;
  pauseEnd_.reset();
  session_.endPause();
}

void TerminalConsole::resume() { session_.resume(); }

bool TerminalConsole::takeChanged() { return std::exchange(changed_, false); }

void TerminalConsole::publishScreen(const TextScreen& screen) {
  screen_ = screen;
  changed_ = true;
}

void TerminalConsole::showTextCursor(bool shown) {
  if (shown != cursorShown_) changed_ = true;
  cursorShown_ = shown;
}

void TerminalConsole::startPause(int milliseconds) { pauseEnd_ = now_() + std::chrono::milliseconds(milliseconds); }

void TerminalConsole::showReport(const ReportRequest& request) {
  box_.start(request);
  boxOpen_ = true;
  boxAnswered_ = false;
  changed_ = true;
}

void TerminalConsole::closeReport() {
  boxOpen_ = false;
  changed_ = true;
}

void TerminalConsole::exitProcess(int status) { exit_(status); }
