// SPDX-License-Identifier: MIT
#include "window/window_console.h"

#include <algorithm>
#include <utility>

WindowConsole::WindowConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now)
    : exit_(std::move(exit)), now_(std::move(now)) {}

void WindowConsole::start() { session_.start(); }

void WindowConsole::take(const KeyboardInput& input) {
  if (input.stopRequested) session_.requestStop();
  for (const Key key : input.typed()) session_.enterKey(key);
}

void WindowConsole::paste(std::span<const Key> keys) { session_.paste(keys); }

void WindowConsole::requestStop() { session_.requestStop(); }

void WindowConsole::answerReport(ReportAnswer answer) {
  if (!reportOpen_ || reportAnswered_) return;
  reportAnswered_ = true;
  session_.answerReport(answer);
}

void WindowConsole::passTime() {
  const Clock::time_point now = now_();
  if (pauseEnd_ && now >= *pauseEnd_) {
    pauseEnd_.reset();
    session_.endPause();
  }
  if (cursorShown_ && now >= nextBlink_) {
    cursorLit_ = !cursorLit_;
    // From the turn that was due, so that the phases keep their length
    // whenever the loop woke; after a long stop (the process suspended) the
    // next phase counts from now.
    nextBlink_ += BlinkPhase;
    if (nextBlink_ <= now) nextBlink_ = now + BlinkPhase;
    changed_ = true;
  }
}

void WindowConsole::resume() { session_.resume(); }

std::optional<WindowConsole::Clock::time_point> WindowConsole::nextDeadline() const {
  std::optional<Clock::time_point> due;
  if (cursorShown_) due = nextBlink_;
  if (pauseEnd_) due = due ? std::min(*due, *pauseEnd_) : *pauseEnd_;
  return due;
}

bool WindowConsole::takeChanged() { return std::exchange(changed_, false); }

// The cursor starts lit wherever the screen changed, so that it is seen at
// once where it moved.
void WindowConsole::restartBlink() {
  cursorLit_ = true;
  nextBlink_ = now_() + BlinkPhase;
  changed_ = true;
}

void WindowConsole::publishScreen(const TextScreen& screen) {
  screen_ = screen;
  restartBlink();
}

void WindowConsole::showTextCursor(bool shown) {
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  restartBlink();
}

void WindowConsole::startPause(int milliseconds) {
  pauseEnd_ = now_() + std::chrono::milliseconds(std::max(milliseconds, 0));
}

void WindowConsole::showReport(const ReportRequest& request) {
  report_ = request;
  reportOpen_ = true;
  reportAnswered_ = false;
  ++reportNumber_;
}

void WindowConsole::closeReport() { reportOpen_ = false; }

void WindowConsole::exitProcess(int status) { exit_(status); }
