// SPDX-License-Identifier: MIT
#include "dialogue/failure_reports.h"

#include <cstdio>

namespace {

// Reports failures in boxes and ends the run. A report awaits the box's answer, then a RunEnd that
// either lets the coroutine go on or suspends it for good.
constexpr const char* runTimeErrorMessage(int errorNumber) {
  return errorNumber == SubscriptOutOfRange ? "Subscript out of range" : "Unknown error";
}

}  // namespace

// The handle is not stored in the run, so resumeRun has nothing to resume. The end is recorded
// before exitProcess, which may return.
void RunEnd::await_suspend(coroutines::coroutine_handle<>) {
  run_.waitingFor = RunWait::End;
  run_.ended = true;
  run_.console.exitProcess(0);
}

RunEnd stopProgram(CalendarRun& run) { return {run, true}; }

RunEnd stopIfRequested(CalendarRun& run) { return {run, run.stopRequest}; }

Task<> reportRunTimeError(CalendarRun& run, RunTimeError error) {
  // Fixed buffers: a report never needs memory that could be missing.
  char title[64];
  char text[160];
  std::snprintf(title, sizeof title, "%s%u", "Unhandled Error #", static_cast<unsigned>(error.errorNumber));
  std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s", static_cast<unsigned>(error.statementNumber),
                "main module", runTimeErrorMessage(error.errorNumber), "\nContinue?");
  // Kept in the coroutine's frame, as the awaiter holds only a reference to it.
  const ReportRequest request(title, text, ReportButtons::YesNo);
  const ReportAnswer answer = co_await showReport(run, request);
  co_await stopIfRequested(run);  // a stop while the box was up ends the run before anything else
  co_await RunEnd(run, answer != ReportAnswer::Yes);
}

Task<> reportRecordedErrors(CalendarRun& run) {
  // Copied and cleared before the first box, so that errors recorded during the waits are not
  // wiped here.
  const RunTimeErrors recorded = run.errors;
  run.errors.recordedCount = 0;
  for (int i = 0; i < recorded.recordedCount; ++i) co_await reportRunTimeError(run, recorded.recorded[i]);
}

Task<> reportCriticalError(CalendarRun& run, int failureNumber) {
  char title[64];
  std::snprintf(title, sizeof title, "Critical Error #%d", failureNumber);
  const ReportRequest request(title, "Out of memory", ReportButtons::Ok);
  co_await showReport(run, request);
  co_await stopProgram(run);
}
