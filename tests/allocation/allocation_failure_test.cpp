// Every allocation of a whole run, made to fail in turn: the run must end in
// the critical-error report or a clean exit with status 0, never with an
// exception that would abort the program.
//
// This executable replaces the global operator new, so that the Nth
// allocation after arming fails. The console here allocates nothing itself,
// so every allocation counted is the calendar's.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "console/run_calendar.h"
#include "screen/type_ahead_buffer.h"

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

struct RunEnded {
  int status;
};

// Types a fixed script, one key per wait, answers every report with Yes and
// remembers the title of the last one; all in fixed storage.
class ScriptConsole final : public Console {
 public:
  explicit ScriptConsole(std::string_view script) : script_(script) {}

  std::array<char, 64> lastTitle{};
  int reports = 0;

  Key takeKey() override { return buffer_.take(); }
  bool stopRequested() override { return false; }
  void publishScreen(const TextScreen&) override {}
  void showTextCursor(bool) override {}
  MessageBoxAnswer showMessageBox(const char* title, const char*, MessageBoxButtons buttons) override {
    ++reports;
    std::snprintf(lastTitle.data(), lastTitle.size(), "%s", title);
    return buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
  }
  void waitForInput(int) override {
    if (buffer_.count > 0) return;
    if (next_ == script_.size()) throw RunEnded{-1};  // waits past the script: not an end
    buffer_.push(oneCodeKey(static_cast<unsigned char>(script_[next_++])));
  }
  void sleepMilliseconds(int) override {}
  [[noreturn]] void exitProcess(int status) override { throw RunEnded{status}; }

 private:
  std::string_view script_;
  std::size_t next_ = 0;
  TypeAheadBuffer buffer_;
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
  try {
    runCalendar(console);
  } catch (const RunEnded& end) {
    outcome.status = end.status;
  }
  allocationsBeforeFailure = 0;
  outcome.criticalReport = std::strncmp(console.lastTitle.data(), "Critical Error #", 16) == 0;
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
  // The two screen copies of each question are the run's allocations; each
  // failure of one is reported as a critical error.
  EXPECT_GT(allocation, 1) << "the run allocated nothing: the sweep tested nothing";
  EXPECT_EQ(critical, allocation - 1);
}

}  // namespace
