// SPDX-License-Identifier: MIT
#pragma once
// How a run ends when the user asks to stop or something goes wrong.

#include "dialogue/calendar_run.h"

// The end of the run: `co_await` it, and nothing after it runs. Tells the
// console to end the process with exit status 0, nothing more written; the
// dialogue is never resumed. Every way out of a run ends here: a stop
// request, No in a report, a closed critical report, and the key after the
// closing prompt.
class RunEnd {
 public:
  RunEnd(CalendarRun& run, bool due) : run_(run), due_(due) {}

  bool await_ready() const { return !due_; }
  void await_suspend(coroutines::coroutine_handle<>);
  void await_resume() const {}

 private:
  CalendarRun& run_;
  bool due_;
};

// Ends the program at once.
RunEnd stopProgram(CalendarRun& run);

// Ends the program when the user asked for it; goes on otherwise. Awaited
// between any two steps.
RunEnd stopIfRequested(CalendarRun& run);

// Shows "Unhandled Error #<n>" and lets the user go on (Yes) or stop (No).
// Finishes only after Yes.
Task<> reportRunTimeError(CalendarRun& run, RunTimeError error);

// Reports the run-time errors the calendar recorded, oldest first, each as
// reportRunTimeError does, and forgets them.
Task<> reportRecordedErrors(CalendarRun& run);

// Shows "Critical Error #<n>" with "Out of memory" and stops the program once
// the box is closed. Never finishes.
Task<> reportCriticalError(CalendarRun& run, int failureNumber);

// Failure numbers of the line input's two screen copies.
constexpr int SnapshotFailure = 16;
constexpr int HiddenCopyFailure = 17;
