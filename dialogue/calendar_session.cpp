// SPDX-License-Identifier: MIT
#include "dialogue/calendar_session.h"

#include "dialogue/control_loop.h"

// Takes note of keys, answers and stops in the run, and resumes the dialogue separately. The run
// is declared before the coroutine, which refers to it and so must be destroyed first.
CalendarSession::CalendarSession(Console& console) : run_(console), dialogue_(runCalendar(run_)) {}

void CalendarSession::start() { dialogue_.start(); }

void CalendarSession::enterKey(Key key) {
  // A typed key must not slip in between pasted ones.
  if (pasted_.empty()) run_.typeAhead.push(key);
}

void CalendarSession::paste(std::span<const Key> keys) {
  if (run_.stopRequest) return;
  pasted_.insert(pasted_.end(), keys.begin(), keys.end());
  movePastedKeysIn();
}

void CalendarSession::requestStop() {
  run_.stopRequest = true;
  pasted_.clear();
}

void CalendarSession::answerReport(ReportAnswer answer) {
  // The first answer holds: a key or click that follows it in the same turn
  // answers nothing.
  if (run_.waitingFor == RunWait::Report && !run_.reportAnswer) run_.reportAnswer = answer;
}

void CalendarSession::endPause() { run_.pauseOver = true; }

void CalendarSession::resume() {
  movePastedKeysIn();
  resumeRun(run_);
}

bool CalendarSession::pasteWaiting() const {
  return !pasted_.empty() && run_.typeAhead.count < TypeAheadCapacity && !run_.ended;
}

// A key leaves pasted_ only once push has taken it, so a full buffer loses none.
void CalendarSession::movePastedKeysIn() {
  while (!pasted_.empty() && run_.typeAhead.push(pasted_.front())) pasted_.pop_front();
}
