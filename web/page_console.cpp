// SPDX-License-Identifier: MIT
#include "web/page_console.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "screen/clipboard_text.h"
#include "web/screen_announcement.h"

PageConsole::PageConsole(std::function<double()> nowMilliseconds) : now_(std::move(nowMilliseconds)) {}

void PageConsole::start() { session_.start(); }

bool PageConsole::keyDown(const BrowserKey& key, bool repeated) {
  if (ended_) return false;
  if (key.stopRequested) {
    session_.requestStop();
  } else if (boxOpen_ && !boxAnswered_) {
    answerBox(box_.keyPressed(key.reportKey, repeated));
  } else if (key.typed) {
    session_.enterKey(*key.typed);
  }
  return key.takenByPage;
}

void PageConsole::commitText(std::string_view utf8) {
  for (const BrowserKey& key : translateCommittedText(utf8)) keyDown(key, false);
}

bool PageConsole::paste(std::string_view utf8, bool continued) {
  if (ended_ || (!continued && boxWaits())) return false;
  if (continued && pasteEndedInCR_ && utf8.starts_with('\n')) utf8.remove_prefix(1);
  pasteEndedInCR_ = utf8.ends_with('\r');
  const std::vector<Key> keys = keysOfClipboardText(utf8);
  session_.paste(keys);
  return true;
}

bool PageConsole::wantsPaste() const { return !ended_ && session_.pastedKeysLeft() < PasteKeysWanted; }

void PageConsole::pressBoxButton(int index) {
  if (ended_ || !boxWaits() || index < 0 || index >= box_.layout().buttonCount) return;
  answerBox(box_.focus(index));
  answerBox(ReportStep{box_.focusedButton().answer});
}

void PageConsole::focusBoxButton(int index) {
  if (!ended_ && boxWaits()) answerBox(box_.focus(index));
}

void PageConsole::answerBox(const ReportStep& step) {
  if (step.focusMoved) changed_ = true;
  if (step.answer) {
    // The box stays up until the dialogue takes its answer and closes it.
    boxAnswered_ = true;
    session_.answerReport(*step.answer);
  }
}

void PageConsole::timerFired() {
  if (ended_) return;
  const double now = now_();
  if (pauseEnd_ && now >= *pauseEnd_) {
    pauseEnd_.reset();
    session_.endPause();
  }
  if (cursorShown_ && now >= nextBlink_) {
    cursorLit_ = !cursorLit_;
    nextBlink_ = now + BlinkMilliseconds;
    compose();
  }
}

void PageConsole::update() {
  if (ended_) return;
  const double sliceEnd = now_() + PasteSliceMilliseconds;
  session_.resume();
  while (!ended_ && session_.pasteWaiting() && now_() < sliceEnd) session_.resume();
  if (screen_ != announced_ && session_.pastedKeysLeft() == 0) announcementDue_ = true;
  if (changed_) {
    // Restart the blink lit, so the cursor is seen at once where it moved.
    cursorLit_ = cursorShown_;
    nextBlink_ = now_() + BlinkMilliseconds;
    compose();
  }
}

int PageConsole::nextWakeMilliseconds() const {
  if (ended_) return -1;
  if (session_.pasteWaiting()) return 0;
  std::optional<double> due;
  if (cursorShown_ && !boxOpen_) due = nextBlink_;
  if (pauseEnd_) due = due ? std::min(*due, *pauseEnd_) : *pauseEnd_;
  if (!due) return -1;
  return static_cast<int>(std::max(0.0, std::ceil(*due - now_())));
}

std::optional<std::string> PageConsole::takeAnnouncement() {
  if (!announcementDue_) return std::nullopt;
  announcementDue_ = false;
  std::string announcement = announcementOf(announced_, screen_);
  announced_ = screen_;
  return announcement;
}

std::string PageConsole::copiedText() const { return clipboardTextOfScreen(screen_); }

void PageConsole::compose() {
  changed_ = false;
  shown_.cells = screen_;
  shown_.cursorRow = shown_.cursorColumn = 0;
  if (boxOpen_) {
    drawReportBox(shown_.cells, box_);
  } else if (cursorShown_ && cursorLit_ && !ended_ && cursorIsOnScreen(screen_)) {
    shown_.cursorRow = screen_.cursorRow;
    shown_.cursorColumn = screen_.cursorColumn;
  }
}

void PageConsole::publishScreen(const TextScreen& screen) {
  screen_ = screen;
  changed_ = true;
}

void PageConsole::showTextCursor(bool shown) {
  if (shown != cursorShown_) changed_ = true;
  cursorShown_ = shown;
}

void PageConsole::startPause(int milliseconds) { pauseEnd_ = now_() + std::max(milliseconds, 0); }

void PageConsole::showReport(const ReportRequest& request) {
  box_.start(request);
  request_ = request;
  boxOpen_ = true;
  boxAnswered_ = false;
  changed_ = true;
}

void PageConsole::closeReport() {
  boxOpen_ = false;
  changed_ = true;
}

void PageConsole::exitProcess(int status) {
  ended_ = true;
  exitStatus_ = status;
  pauseEnd_.reset();
  changed_ = true;
  compose();
}
