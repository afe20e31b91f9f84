// SPDX-License-Identifier: MIT
#include "calendar/run_time_errors.h"

#include <cstdio>
#include <cstdlib>

void raiseRunTimeError(RunTimeErrors& errors, int errorNumber, int statementNumber) {
  if (errors.pending) return;  // the first error of a step is the one reported
  errors.pending = true;
  errors.current = {errorNumber, statementNumber};
}

void endStep(RunTimeErrors& errors) {
  if (!errors.pending) return;
  errors.pending = false;
  if (errors.recordedCount == MaxRecordedErrors) {
    // MaxRecordedErrors says why this cannot happen; losing a report silently would be worse than stopping.
    std::fputs("perpetual-calendar: more run-time errors than one month can raise\n", stderr);
    std::abort();
  }
  errors.recorded[errors.recordedCount++] = errors.current;
}
