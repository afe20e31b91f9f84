// SPDX-License-Identifier: MIT
#include "host/calendar_host.h"

#include <algorithm>
#include <utility>

#include "screen/type_ahead_buffer.h"

// Turns keys, clicks, pastes and passing time into calls on the dialogue session, and tracks what
// the dialogue publishes in return. The publication's callbacks store the latest values and raise
// counters. After the session has run, followRun compares those counters with the last ones seen
// and from that restarts the blink, sets the pause's end and raises the change count. Input meant
// for a box counts only while a report is up and unanswered.
void RunPublication::showTextCursor(bool shown) {
  if (shown == cursorShown) return;
  cursorShown = shown;
  ++screens;
}

// The count marks a new pause, so a second one of equal length still sets a new end in followRun.
void RunPublication::startPause(int milliseconds) {
  pauseMilliseconds = milliseconds;
  ++pauses;
}

void RunPublication::showReport(const ReportRequest& request) {
  report = request;
  reportOpen = true;
  ++reports;
  box.start(request);
}

void RunPublication::closeReport() { reportOpen = false; }

CalendarHost::CalendarHost(std::function<void(int)> exit, std::function<Clock::time_point()> now, FaceLook look)
    : exit_(std::move(exit)), now_(std::move(now)), look_(look) {}

void CalendarHost::start() {
  session_.start();
  followRun();
}

void CalendarHost::press(const KeyOutcome& key, bool repeated) {
  if (key.stopRequested) {
    requestStop();
  } else if (!holdingKeys_) {
    takeKey(key, repeated);
  } else if (heldKeys_.size() < static_cast<std::size_t>(TypeAheadCapacity)) {
    heldKeys_.push_back(key);
  }
}

void CalendarHost::takeKey(const KeyOutcome& key, bool repeated) {
  if (look_.boxOverScreen && boxWaits()) {
    answerBox(published_.box.keyPressed(key.reportKey, repeated));
    return;
  }
  for (const Key typed : key.typed()) session_.enterKey(typed);
}

void CalendarHost::pressInBox(const KeyOutcome& key, bool repeated) {
  if (key.stopRequested) {
    requestStop();
  } else if (boxWaits()) {
    answerBox(published_.box.keyPressed(key.reportKey, repeated));
  }
}

void CalendarHost::mouseInBox(int column, int row, bool pressed) {
  if (!boxWaits()) return;
  ReportDialog& box = published_.box;
  answerBox(pressed ? box.mousePressed(column, row) : box.mouseReleased(column, row));
}

void CalendarHost::pressBoxButton(int index) {
  if (!boxWaits() || index < 0 || index >= published_.box.layout().buttonCount) return;
  answerBox(published_.box.focus(index));
  // The focus was moved to this button just above, so the focused button's answer is the pressed
  // one's.
  answerBox(ReportStep{published_.box.focusedButton().answer});
}

void CalendarHost::focusBoxButton(int index) {
  if (boxWaits()) answerBox(published_.box.focus(index));
}

void CalendarHost::closeBox() {
  if (boxWaits()) answerBox(ReportStep{published_.box.refusal()});
}

// The box stays up until the dialogue takes its answer and closes it.
void CalendarHost::answerBox(const ReportStep& step) {
  if (step.focusMoved) ++changes_;
  if (!step.answer) return;
  // Set before the session hears the answer, so boxWaits() turns false and later input cannot
  // answer the same report twice.
  reportAnswered_ = true;
  session_.answerReport(*step.answer);
}

void CalendarHost::paste(std::span<const Key> keys) {
  if (!holdingKeys_) session_.paste(keys);
}

void CalendarHost::holdKeys(bool held) {
  holdingKeys_ = held;
  if (held) return;
  // Each key meets the box as the keys before it left it: once one answers the report, the rest go
  // to the session.
  for (const KeyOutcome& key : heldKeys_) takeKey(key, false);
  heldKeys_.clear();
}

void CalendarHost::passTime() {
  if (ended()) return;
  const Clock::time_point now = now_();
  if (pauseEnd_ && now >= *pauseEnd_) {
    pauseEnd_.reset();
    session_.endPause();
  }
  if (look_.cursorBlinks && published_.cursorShown && now >= nextBlink_) {
    cursorLit_ = !cursorLit_;
    // From the turn that was due, so that the phases keep their length
    // whenever the loop woke; after a long stop (the process suspended) the
    // next phase counts from now.
    nextBlink_ += BlinkPhase;
    // With a turn due at 1000 ms, waking at 1020 sets the next to 1500; waking at 1700 finds 1500
    // already past and sets 2200.
    if (nextBlink_ <= now) nextBlink_ = now + BlinkPhase;
    ++changes_;
  }
}

void CalendarHost::resume() {
  session_.resume();
  followRun();
}

void CalendarHost::followRun() {
  // The exchange stores the new count and returns the old one, so each change is acted on once.
  if (std::exchange(screensSeen_, published_.screens) != published_.screens) restartBlink();
  if (std::exchange(pausesSeen_, published_.pauses) != published_.pauses) {
    pauseEnd_ = now_() + std::chrono::milliseconds(std::max(published_.pauseMilliseconds, 0));
  }
  const bool newReport = std::exchange(reportsSeen_, published_.reports) != published_.reports;
  if (newReport) reportAnswered_ = false;
  // A report closed and another shown within one run leaves reportOpen true throughout; only
  // newReport reveals that change.
  if (std::exchange(reportWasOpen_, published_.reportOpen) != published_.reportOpen || newReport) ++changes_;
  // exit_ may return, so exited_ keeps a later call from running it again.
  if (published_.exitStatus && !exited_) {
    exited_ = true;
    pauseEnd_.reset();
    ++changes_;
    exit_(*published_.exitStatus);
  }
}

std::optional<CalendarHost::Clock::time_point> CalendarHost::nextDeadline() const {
  if (ended()) return std::nullopt;
  std::optional<Clock::time_point> due;
  if (look_.cursorBlinks && published_.cursorShown && !published_.reportOpen) due = nextBlink_;
  if (pauseEnd_) due = due ? std::min(*due, *pauseEnd_) : *pauseEnd_;
  return due;
}

// The cursor starts lit wherever the screen changed, so that it is seen at
// once where it moved.
void CalendarHost::restartBlink() {
  cursorLit_ = true;
  nextBlink_ = now_() + BlinkPhase;
  ++changes_;
}
