// SPDX-License-Identifier: MIT
#include "dialogue/hosted_console.h"

#include <algorithm>
#include <utility>

HostedConsole::HostedConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now, bool cursorBlinks)
    : exit_(std::move(exit)), now_(std::move(now)), cursorBlinks_(cursorBlinks) {}

void HostedConsole::start() { session_.start(); }

void HostedConsole::answerReport(ReportAnswer answer) {
  if (!reportOpen_ || reportAnswered_) return;
  reportAnswered_ = true;
  session_.answerReport(answer);
}

void HostedConsole::passTime() {
  if (ended()) return;
  const Clock::time_point now = now_();
  if (pauseEnd_ && now >= *pauseEnd_) {
    pauseEnd_.reset();
    session_.endPause();
  }
  if (cursorBlinks_ && cursorShown_ && now >= nextBlink_) {
    cursorLit_ = !cursorLit_;
    // From the turn that was due, so that the phases keep their length
    // whenever the loop woke; after a long stop (the process suspended) the
    // next phase counts from now.
    nextBlink_ += BlinkPhase;
    if (nextBlink_ <= now) nextBlink_ = now + BlinkPhase;
    changed_ = true;
  }
}

std::optional<HostedConsole::Clock::time_point> HostedConsole::nextDeadline() const {
  if (ended()) return std::nullopt;
  std::optional<Clock::time_point> due;
  if (cursorBlinks_ && cursorShown_ && !reportOpen_) due = nextBlink_;
  if (pauseEnd_) due = due ? std::min(*due, *pauseEnd_) : *pauseEnd_;
  return due;
}

bool HostedConsole::takeChanged() { return std::exchange(changed_, false); }

// The cursor starts lit wherever the screen changed, so that it is seen at
// once where it moved.
void HostedConsole::restartBlink() {
  cursorLit_ = true;
  nextBlink_ = now_() + BlinkPhase;
  changed_ = true;
}

void HostedConsole::publishScreen(const TextScreen& screen) {
  screen_ = screen;
  restartBlink();
}

void HostedConsole::showTextCursor(bool shown) {
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  restartBlink();
}

void HostedConsole::startPause(int milliseconds) {
  pauseEnd_ = now_() + std::chrono::milliseconds(std::max(milliseconds, 0));
}

void HostedConsole::showReport(const ReportRequest& request) {
  report_ = request;
  reportOpen_ = true;
  reportAnswered_ = false;
  ++reportNumber_;
  changed_ = true;
}

void HostedConsole::closeReport() {
  reportOpen_ = false;
  changed_ = true;
}

void HostedConsole::exitProcess(int status) {
  exitStatus_ = status;
  pauseEnd_.reset();
  changed_ = true;
  exit_(status);
}
