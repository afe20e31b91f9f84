// SPDX-License-Identifier: MIT
// Every allocation of a whole run, made to fail in turn: the run must end in
// the critical-error report or a clean exit with status 0, never with an
// exception that would abort the program.
//
// This executable replaces the global operator new, so that the Nth
// allocation after arming fails. The console here allocates nothing itself,
// so every allocation counted is the calendar's. The dialogue's coroutine
// frames come from their own fixed block, never from operator new.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "dialogue/control_loop.h"

namespace {

// Allocations left before the one that fails; 0 when disarmed.
long allocationsBeforeFailure = 0;
long allocationsMade = 0;

bool nextAllocationFails() {
  if (allocationsBeforeFailure == 0) return false;
  ++allocationsMade;
  return --allocationsBeforeFailure == 0;
}

void* allocate(std::size_t size) {
  if (nextAllocationFails()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
// These operators pair malloc with free themselves; GCC, seeing a replaced
// operator new inlined beside them, takes free for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

// Drives a whole run as a front end's loop would: types a fixed script, one
// key per wait for a key, ends every pause at once, answers every report with
// Yes (or OK) and remembers the title of the last one; all in fixed storage.
class ScriptConsole final : public Console {
 public:
  explicit ScriptConsole(std::string_view script) : script_(script) {}

  std::array<char, 64> lastTitle{};
  int reports = 0;
  int exitStatus = -1;

  void publishScreen(const TextScreen&) override {}
  void showTextCursor(bool) override {}
  void startPause(int) override {}
  void showReport(const ReportRequest& request) override {
    ++reports;
    std::snprintf(lastTitle.data(), lastTitle.size(), "%s", request.title);
    answer_ = request.buttons == ReportButtons::Ok ? ReportAnswer::Ok : ReportAnswer::Yes;
  }
  void closeReport() override {}
  void exitProcess(int status) override { exitStatus = status; }

  // Runs the dialogue until it ends the program, or waits for a key past the
  // script (which leaves exitStatus at -1).
  void drive(CalendarRun& run, Task<>& dialogue) {
    dialogue.start();
    while (!run.ended) {
      switch (run.waitingFor) {
        case RunWait::KeyOrStop:
          if (next_ == script_.size()) return;
          run.typeAhead.push(oneCodeKey(static_cast<unsigned char>(script_[next_++])));
          break;
        case RunWait::Pause:
          run.pauseOver = true;
          break;
        case RunWait::Report:
          run.reportAnswer = answer_;
          break;
        case RunWait::Nothing:
        case RunWait::End:
          return;  // waits for nothing it could be given
      }
      resumeRun(run);
    }
  }

 private:
  std::string_view script_;
  std::size_t next_ = 0;
  ReportAnswer answer_ = ReportAnswer::Ok;
};

// A request, a month outside the tables with its reports, steps forward and
// back, a different request, and the closing prompt with its key.
constexpr std::string_view WholeRun = "2024\r13\rg\rn\rp\rd\r1582\r10\rj\rq\rx";

struct Outcome {
  int status = -1;
  bool criticalReport = false;
};

Outcome runFailingAt(long allocation) {
  ScriptConsole console(WholeRun);
  Outcome outcome;
  allocationsMade = 0;
  allocationsBeforeFailure = allocation;
  {
    // A frame left behind by the dialogue ends the program when the run goes.
    CalendarRun run(console);
    Task<> dialogue = runCalendar(run);
    console.drive(run, dialogue);
  }
  allocationsBeforeFailure = 0;
  outcome.status = console.exitStatus;
  outcome.criticalReport = std::strncmp(console.lastTitle.data(), "Critical Error #16", 18) == 0 ||
                           std::strncmp(console.lastTitle.data(), "Critical Error #17", 18) == 0;
  return outcome;
}

TEST(AllocationFailure, EveryAllocationOfAWholeRunFailingEndsInAReportOrACleanExit) {
  const Outcome whole = runFailingAt(0);
  ASSERT_EQ(whole.status, 0) << "the script does not run to its end";

  long allocation = 1;
  int critical = 0;
  for (;; ++allocation) {
    Outcome outcome;
    ASSERT_NO_THROW(outcome = runFailingAt(allocation)) << "allocation " << allocation;
    ASSERT_EQ(outcome.status, 0) << "allocation " << allocation;
    if (outcome.criticalReport) ++critical;
    if (allocationsMade < allocation) break;  // the run made fewer: every one has failed once
  }
  // The two screen copies of each question are the run's allocations, and
  // each failure of one is reported as a critical error: nothing else, a
  // coroutine frame included, comes from the heap.
  EXPECT_GT(allocation, 1) << "the run allocated nothing: the sweep tested nothing";
  EXPECT_EQ(critical, allocation - 1);
}

}  // namespace
