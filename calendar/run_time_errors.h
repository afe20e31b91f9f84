// SPDX-License-Identifier: MIT
#pragma once
// Run-time errors of the calendar's steps.
//
// A step that reads or stores a table entry outside the table raises an error.
// From then on until the step is over, the rest of the step writes and stores
// nothing, and an out-of-range read yields the table's entry 0. A second error
// raised while one is pending is dropped. When the step is over, endStep
// records the pending error, in order behind those of earlier steps; the
// dialogue reports them one by one once the calendar's work is done, and goes
// on only if the user chose to after each. The calendar itself never waits.

#include <array>
#include <cstdint>

// The only error number the calendar raises: "Subscript out of range".
constexpr int SubscriptOutOfRange = 9;

// Statement numbers of the steps that can fail.
constexpr int TitleLineStatement = 82;       // month title read from MonthNames
constexpr int DayLoopHeadStatement = 106;    // month length read from MonthLengths
constexpr int DayLabelStoreStatement = 109;  // day label stored into the MonthGrid

struct RunTimeError {
  int errorNumber = 0;
  int statementNumber = 0;
};

// The most errors one piece of work can record before the dialogue reports
// them: filling a month's grid runs the loop head once and the loop body at
// most 31 times (the counter starts at 1 and the limit is a month's length
// of at most 31; after a failed head the counter is already past the limit,
// and the body runs once), each step with at most one error.
constexpr int MaxRecordedErrors = 1 + 31;

struct RunTimeErrors {
  bool pending = false;  // raised in the step that runs now
  RunTimeError current;
  std::array<RunTimeError, MaxRecordedErrors> recorded{};  // of finished steps, oldest first
  int recordedCount = 0;
};

void raiseRunTimeError(RunTimeErrors& errors, int errorNumber, int statementNumber);

// Ends a step: records its pending error, if any, and clears it.
void endStep(RunTimeErrors& errors);

// Checks a whole-number index against a table of `size` entries (0 to size-1);
// raises error 9 at `statementNumber` when it lies outside and returns the
// index to use, which is then 0.
inline std::int64_t checkedIndex(std::int64_t index, std::int64_t size, RunTimeErrors& errors, int statementNumber) {
  if (index >= 0 && index < size) return index;
  raiseRunTimeError(errors, SubscriptOutOfRange, statementNumber);
  return 0;
}
