// SPDX-License-Identifier: MIT
#include "dialogue/calendar_run.h"

// Suspends the dialogue at its waits and lets it run on when they are over. An awaiter leaves its
// coroutine handle and kind of wait in the run; resumeRun tests that kind against the flags set
// from outside and resumes the handle. The functions that make an awaiter publish the screen
// first, before the co_await can suspend.
bool waitIsOver(const CalendarRun& run, RunWait wait) {
  switch (wait) {
    case RunWait::KeyOrStop:
      return run.typeAhead.count > 0 || run.stopRequest;
    case RunWait::Pause:
      return run.pauseOver || run.stopRequest;
    case RunWait::Report:
      return run.reportAnswer.has_value() || run.stopRequest;
    case RunWait::Nothing:
    case RunWait::End:
      break;
  }
  return false;
}

// The handle is cleared before it is resumed, because the coroutine may store its next one there
// before resume returns.
void resumeRun(CalendarRun& run) {
  while (run.waiter && waitIsOver(run, run.waitingFor)) std::exchange(run.waiter, nullptr).resume();
}

void publishChangedScreen(CalendarRun& run) {
  if (run.screen == run.publishedScreen) return;
  run.publishedScreen = run.screen;
  run.console.publishScreen(run.screen);
}

bool RunWaitAwaiter::await_ready() const { return waitIsOver(run_, kind_); }

void RunWaitAwaiter::await_suspend(coroutines::coroutine_handle<> waiter) {
  run_.waitingFor = kind_;
  run_.waiter = waiter;
  if (kind_ == RunWait::Pause) run_.console.startPause(run_.pauseMilliseconds);
}

void RunWaitAwaiter::await_resume() { run_.waitingFor = RunWait::Nothing; }

RunWaitAwaiter awaitInput(CalendarRun& run, int pollMilliseconds) {
  publishChangedScreen(run);
  run.pollMilliseconds = pollMilliseconds;
  return {run, RunWait::KeyOrStop};
}

RunWaitAwaiter pauseRun(CalendarRun& run, int milliseconds) {
  publishChangedScreen(run);
  run.pauseMilliseconds = milliseconds;
  // A true left from an earlier pause would make await_ready skip this one.
  run.pauseOver = false;
  return {run, RunWait::Pause};
}

void ReportAwaiter::await_suspend(coroutines::coroutine_handle<> waiter) {
  // An old answer would end this wait at once.
  run_.reportAnswer.reset();
  run_.waitingFor = RunWait::Report;
  run_.waiter = waiter;
  shown_ = true;
  run_.console.showReport(request_);
}

ReportAnswer ReportAwaiter::await_resume() {
  run_.waitingFor = RunWait::Nothing;
  if (shown_) run_.console.closeReport();
  // A stop outweighs an answer already given.
  if (run_.stopRequest || !run_.reportAnswer) return refusalOf(request_.buttons);
  return *std::exchange(run_.reportAnswer, std::nullopt);
}

ReportAwaiter showReport(CalendarRun& run, const ReportRequest& request) {
  publishChangedScreen(run);
  return {run, request};
}
