#include "console/failure_reports.h"

#include <cstdio>
#include <cstdlib>

#include "console/read_answer.h"

namespace {

constexpr const char* runTimeErrorMessage(int errorNumber) {
  return errorNumber == SubscriptOutOfRange ? "Subscript out of range" : "Unknown error";
}

}  // namespace

void endRun(CalendarRun& run, int status) {
  run.console.endProcess(status);
  std::abort();  // a console whose endProcess returned is broken beyond repair
}

void stopProgram(CalendarRun& run) { endRun(run, 0); }

void stopIfRequested(CalendarRun& run) {
  if (run.console.stopRequested()) stopProgram(run);
}

void reportRunTimeError(CalendarRun& run, int errorNumber, int statementNumber) {
  // Fixed buffers: a report never needs memory that could be missing.
  char title[64];
  char text[160];
  std::snprintf(title, sizeof title, "%s%u", "Unhandled Error #", static_cast<unsigned>(errorNumber));
  std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s", static_cast<unsigned>(statementNumber),
                "main module", runTimeErrorMessage(errorNumber), "\nContinue?");
  publishScreen(run);
  if (run.console.showMessageBox(title, text, MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
    stopProgram(run);
  }
}

void reportCriticalError(CalendarRun& run, int failureNumber) {
  char title[64];
  std::snprintf(title, sizeof title, "Critical Error #%d", failureNumber);
  publishScreen(run);
  run.console.showMessageBox(title, "Out of memory", MessageBoxButtons::Ok);
  endRun(run, 0);
}
