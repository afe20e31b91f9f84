#pragma once
// Run-time errors of the calendar's steps.
//
// A step that reads or stores a table entry outside the table raises an error.
// From then on until the step is over, the rest of the step writes and stores
// nothing, and an out-of-range read yields the table's entry 0. A second error
// raised while one is pending is dropped. When the step is over, endStep hands
// the pending error to the report, which returns only if the user chose to go on.

#include <cstdint>
#include <functional>

// The only error number the calendar raises: "Subscript out of range".
constexpr int SubscriptOutOfRange = 9;

// Statement numbers of the steps that can fail.
constexpr int TitleLineStatement = 82;       // month title read from MonthNames
constexpr int DayLoopHeadStatement = 106;    // month length read from MonthLengths
constexpr int DayLabelStoreStatement = 109;  // day label stored into the MonthGrid

struct RunTimeErrors {
  bool pending = false;
  int errorNumber = 0;
  int statementNumber = 0;
  // Shows the report of a finished step's error. Returns when the user goes
  // on; does not return when the user stops the program.
  std::function<void(int errorNumber, int statementNumber)> report;
};

void raiseRunTimeError(RunTimeErrors& errors, int errorNumber, int statementNumber);

// Ends a step: reports its pending error, if any, and clears it.
void endStep(RunTimeErrors& errors);

// Checks a whole-number index against a table of `size` entries (0 to size-1);
// raises error 9 at `statementNumber` when it lies outside and returns the
// index to use, which is then 0.
inline std::int64_t checkedIndex(std::int64_t index, std::int64_t size, RunTimeErrors& errors, int statementNumber) {
  if (index >= 0 && index < size) return index;
  raiseRunTimeError(errors, SubscriptOutOfRange, statementNumber);
  return 0;
}
