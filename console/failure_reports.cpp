#include "console/failure_reports.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* runTimeErrorMessage(int errorNumber) {
  return errorNumber == SubscriptOutOfRange ? "Subscript out of range" : "Unknown error";
}

}  // namespace

void stopProgram(CalendarRun& run) {
  run.console.exitProcess(0);
  std::abort();  // a console whose exitProcess returned is broken beyond repair
}

void stopIfRequested(CalendarRun& run) {
  if (run.console.stopRequested()) stopProgram(run);
}

void reportRunTimeError(CalendarRun& run, int errorNumber, int statementNumber) {
  // Fixed buffers: a report never needs memory that could be missing.
  char title[64];
  char text[160];
  std::snprintf(title, sizeof title, "%s%u", "Unhandled Error #", static_cast<unsigned>(errorNumber));
  std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s", static_cast<unsigned>(statementNumber), "main module",
                runTimeErrorMessage(errorNumber), "\nContinue?");
  publishChangedScreen(run);
  const MessageBoxAnswer answer = run.console.showMessageBox(title, text, MessageBoxButtons::YesNo);
  stopIfRequested(run);  // a stop while the box was up ends the run before anything else
  if (answer != MessageBoxAnswer::Yes) stopProgram(run);
}

void reportCriticalError(CalendarRun& run, int failureNumber) {
  char title[64];
  std::snprintf(title, sizeof title, "Critical Error #%d", failureNumber);
  publishChangedScreen(run);
  run.console.showMessageBox(title, "Out of memory", MessageBoxButtons::Ok);
  stopProgram(run);
}
