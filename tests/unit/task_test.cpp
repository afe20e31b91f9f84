// SPDX-License-Identifier: MIT
// Task<T> and its frame stack on their own: tasks that finish at once or wait
// to be resumed from outside, alone, in a deep chain, or by the hundred
// thousand one after another; and the ways a frame can go wrong.

#include "dialogue/task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// What the tasks of a test share: their frame stack, the task that waits to
// be resumed from outside, and how deep in the native stack the leaves ran.
struct Driver {
  FrameStack frames;
  coroutines::coroutine_handle<> waiter;
  int resumes = 0;
  std::uintptr_t shallowestLeaf = UINTPTR_MAX;
  std::uintptr_t deepestLeaf = 0;

  void resume() {
    ++resumes;
    std::exchange(waiter, nullptr).resume();
  }
  std::uintptr_t leafSpread() const { return deepestLeaf > shallowestLeaf ? deepestLeaf - shallowestLeaf : 0; }
};

// A handful of resume calls, however many tasks ran one after another; a
// native stack that grew by each of them passes this within a few hundred.
constexpr std::uintptr_t FlatStackBytes = 16 * 1024;

// Suspends its awaiter until the test resumes it, or lets it go on at once.
struct Wait {
  Driver& driver;
  bool suspends;
  bool await_ready() const noexcept { return !suspends; }
  void await_suspend(coroutines::coroutine_handle<> waiting) noexcept { driver.waiter = waiting; }
  void await_resume() const noexcept {}
};

// The test's tasks are made out of line: a compiler may otherwise keep the
// frame of a task made and destroyed in one function inside that function's
// own (Clang does), and the frame stack would not see it.
[[gnu::noinline]] Task<long long> leaf(Driver& driver, long long value, bool suspends) {
  // The frame address, not a local's: AddressSanitizer may keep locals apart.
  const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  driver.shallowestLeaf = std::min(driver.shallowestLeaf, depth);
  driver.deepestLeaf = std::max(driver.deepestLeaf, depth);
  co_await Wait{driver, suspends};
  co_return value;
}

// The leaf's value plus one for each level above it.
[[gnu::noinline]] Task<long long> chain(Driver& driver, int levels, long long value, bool suspends) {
  if (levels == 0) co_return co_await leaf(driver, value, suspends);
  co_return 1 + co_await chain(driver, levels - 1, value, suspends);
}

// The sum of `count` chains awaited one after another, on values 1 to count.
// Stops early once the native stack has grown, before it could overflow.
[[gnu::noinline]] Task<long long> chains(Driver& driver, int count, int levels, bool suspends) {
  long long sum = 0;
  for (int i = 0; i < count && driver.leafSpread() <= FlatStackBytes; ++i) {
    sum += co_await chain(driver, levels, i + 1, suspends);
  }
  co_return sum;
}

template <typename Case>
std::string nameOf(const testing::TestParamInfo<Case>& testCase) {
  return testCase.param.name;
}

struct Shape {
  const char* name;
  int count;   // chains awaited one after another
  int levels;  // tasks above each leaf
  bool suspends;
};

struct Outcome {
  bool done = false;
  long long value = 0;
  int resumes = 0;
  std::uintptr_t leafSpread = 0;
  std::size_t framesLeftWhenDone = 0;  // besides the outer task's own
  std::size_t framesLeftAfterIt = 0;
  std::size_t highWater = 0;
};

// Runs the shape from outside as a front end would: starts it, then resumes
// whatever waits until it is done.
Outcome runShape(const Shape& shape) {
  Driver driver;
  std::optional<Task<long long>> task(chains(driver, shape.count, shape.levels, shape.suspends));
  const std::size_t outer = driver.frames.inUse();
  task->start();
  while (!task->done() && driver.waiter) driver.resume();

  Outcome outcome;
  outcome.done = task->done();
  if (outcome.done) outcome.value = task->result();
  outcome.resumes = driver.resumes;
  outcome.leafSpread = driver.leafSpread();
  outcome.framesLeftWhenDone = driver.frames.inUse() - outer;
  task.reset();
  outcome.framesLeftAfterIt = driver.frames.inUse();
  outcome.highWater = driver.frames.highWater();
  return outcome;
}

class TaskShapes : public testing::TestWithParam<Shape> {};

// Its value arrives; it was resumed once for each leaf that waited and never
// otherwise; its frames are all back; and neither the native stack nor the
// frame stack grows with the number of tasks awaited one after another.
TEST_P(TaskShapes, RunsToItsValueWithTheStacksFlat) {
  const Shape shape = GetParam();
  const Outcome outcome = runShape(shape);
  ASSERT_TRUE(outcome.done);
  const long long count = shape.count;
  EXPECT_EQ(outcome.value, count * (count + 1) / 2 + count * shape.levels);
  EXPECT_EQ(outcome.resumes, shape.suspends ? shape.count : 0);
  EXPECT_EQ(outcome.framesLeftWhenDone, 0u);
  EXPECT_EQ(outcome.framesLeftAfterIt, 0u);
  EXPECT_LT(outcome.leafSpread, FlatStackBytes);
  EXPECT_EQ(outcome.highWater, runShape({shape.name, 1, shape.levels, shape.suspends}).highWater);
}

INSTANTIATE_TEST_SUITE_P(Task, TaskShapes,
                         testing::Values(Shape{"FinishesWhileItIsStarted", 1, 0, false},
                                         Shape{"DeepChainWaitsAtItsBottom", 1, 50, true},
                                         Shape{"ManyFinishingAtOnce", 100000, 0, false},
                                         Shape{"ManyEachWaitingOnce", 100000, 0, true}),
                         nameOf<Shape>);

// Two frame stacks side by side: a chain on one finishes and goes while a
// chain on the other still waits, which on a shared stack would release its
// frames from under the other's.
TEST(TaskFrames, ChainsOnTwoStacksGoInAnyOrder) {
  Driver first;
  Driver second;
  std::optional<Task<long long>> early(chain(first, 3, 10, true));
  Task<long long> late = chain(second, 3, 20, true);
  early->start();
  late.start();
  const std::size_t lateFrames = second.frames.inUse();

  first.resume();
  ASSERT_TRUE(early->done());
  EXPECT_EQ(early->result(), 13);
  early.reset();
  EXPECT_EQ(first.frames.inUse(), 0u);
  EXPECT_EQ(second.frames.inUse(), lateFrames);

  second.resume();
  ASSERT_TRUE(late.done());
  EXPECT_EQ(late.result(), 23);
}

// More frames than the stack holds, each taking at least its alignment.
void chainDeeperThanTheStack() {
  Driver driver;
  Task<long long> deep = chain(driver, static_cast<int>(FrameStack::Capacity / FrameStack::Alignment), 0, true);
  deep.start();
}

void frameReleasedBeforeALaterOne() {
  Driver driver;
  std::optional<Task<long long>> first(leaf(driver, 1, true));
  Task<long long> second = leaf(driver, 2, true);
  first.reset();
}

void frameStackGoneBeforeItsFrame() {
  auto owner = std::make_unique<Driver>();
  Task<long long> orphan = leaf(*owner, 1, true);
  owner.reset();
}

struct Misuse {
  const char* name;
  void (*run)();
  const char* message;
};

class TaskFramesDeathTest : public testing::TestWithParam<Misuse> {};

TEST_P(TaskFramesDeathTest, EndsTheProgramWithAMessage) {
  const Misuse misuse = GetParam();
  EXPECT_DEATH(misuse.run(), misuse.message);
}

INSTANTIATE_TEST_SUITE_P(Task, TaskFramesDeathTest,
                         testing::Values(Misuse{"ChainDeeperThanTheStack", chainDeeperThanTheStack,
                                                "a coroutine frame does not fit in the frame stack"},
                                         Misuse{"FrameReleasedBeforeALaterOne", frameReleasedBeforeALaterOne,
                                                "coroutine frames released out of order"},
                                         Misuse{"FrameStackGoneBeforeItsFrame", frameStackGoneBeforeItsFrame,
                                                "coroutine frames outlive their frame stack"}),
                         nameOf<Misuse>);

}  // namespace
