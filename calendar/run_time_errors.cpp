#include "calendar/run_time_errors.h"

void raiseRunTimeError(RunTimeErrors& errors, int errorNumber, int statementNumber) {
  if (errors.pending) return;  // the first error of a step is the one reported
  errors.pending = true;
  errors.errorNumber = errorNumber;
  errors.statementNumber = statementNumber;
}

void endStep(RunTimeErrors& errors) {
  if (!errors.pending) return;
  const int errorNumber = errors.errorNumber;
  const int statementNumber = errors.statementNumber;
  errors.pending = false;
  if (errors.report) errors.report(errorNumber, statementNumber);
}
