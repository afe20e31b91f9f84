#include "console/threaded_console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Far longer than any of these waits should take: only a wait that does not
// end when it should comes near it.
constexpr auto Hang = std::chrono::seconds(20);

struct CountedWakes {
  std::atomic<int> sent{0};
  std::atomic<bool> failing{false};
  bool operator()() {
    ++sent;
    return !failing.load();
  }
};

// Runs `wait` on a thread of its own, as the calendar thread would, and
// returns how long it took once `release` was done from this thread.
template <typename Wait, typename Release>
milliseconds timeUntilReleased(Wait wait, Release release) {
  std::promise<void> started;
  const Clock::time_point start = Clock::now();
  std::future<void> done = std::async(std::launch::async, [&] {
    started.set_value();
    wait();
  });
  started.get_future().wait();
  std::this_thread::sleep_for(milliseconds(20));
  release();
  EXPECT_EQ(done.wait_for(Hang), std::future_status::ready) << "the wait did not end";
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

TEST(ThreadedConsole, AKeyOrAStopEndsAWaitForInputAtOnce) {
  ThreadedConsole keyed([] { return true; });
  timeUntilReleased([&] { keyed.waitForInput(10); }, [&] { keyed.enterKey(oneCodeKey('5')); });
  EXPECT_EQ(keyed.takeKey(), oneCodeKey('5'));

  ThreadedConsole stopped([] { return true; });
  timeUntilReleased([&] { stopped.waitForInput(100); }, [&] { stopped.requestStop(); });
  EXPECT_TRUE(stopped.stopRequested());
}

TEST(ThreadedConsole, AStopEndsASleepAndABoxButAKeyDoesNot) {
  ThreadedConsole console([] { return true; });
  const milliseconds keyed =
      timeUntilReleased([&] { console.sleepMilliseconds(300); }, [&] { console.enterKey(oneCodeKey('x')); });
  EXPECT_GE(keyed, milliseconds(300)) << "a key cut the pause short";
  EXPECT_EQ(console.takeKey(), oneCodeKey('x')) << "the key typed during the pause is kept";

  // Twenty seconds of sleep, ended by a stop long before.
  const milliseconds stopped =
      timeUntilReleased([&] { console.sleepMilliseconds(20'000); }, [&] { console.requestStop(); });
  EXPECT_LT(stopped, milliseconds(20'000));

  ThreadedConsole boxed([] { return true; });
  MessageBoxAnswer answer = MessageBoxAnswer::Yes;
  timeUntilReleased([&] { answer = boxed.showMessageBox("Unhandled Error #9", "Continue?", MessageBoxButtons::YesNo); },
                    [&] { boxed.requestStop(); });
  EXPECT_EQ(answer, MessageBoxAnswer::No);
}

TEST(ThreadedConsole, TheBoxRequestArrivesWholeAndItsAnswerComesBack) {
  ThreadedConsole console([] { return true; });
  MessageBoxAnswer answer = MessageBoxAnswer::No;
  TextScreen screen;
  bool cursor = false;
  timeUntilReleased(
      [&] {
        answer = console.showMessageBox("Unhandled Error #9", "Line: 106 (in main module)", MessageBoxButtons::YesNo);
      },
      [&] {
        const ConsoleWork work = console.takeWork(screen, cursor);
        ASSERT_TRUE(work.messageBox.has_value());
        EXPECT_STREQ(work.messageBox->title, "Unhandled Error #9");
        EXPECT_STREQ(work.messageBox->text, "Line: 106 (in main module)");
        console.answerMessageBox(MessageBoxAnswer::Yes);
      });
  EXPECT_EQ(answer, MessageBoxAnswer::Yes);
}

// One wake-up until the main thread takes the work; a wake-up that could not
// be sent is tried again with the next change instead of being counted as sent.
TEST(ThreadedConsole, WakesOnceUntilTheWorkIsTakenAndRetriesAFailedWake) {
  CountedWakes wakes;
  ThreadedConsole console([&wakes] { return wakes(); });
  TextScreen screen;
  bool cursor = false;
  console.publishScreen(screen);
  console.showTextCursor(true);
  EXPECT_EQ(wakes.sent, 1);
  EXPECT_TRUE(console.takeWork(screen, cursor).displayChanged);
  EXPECT_TRUE(cursor);

  wakes.failing = true;
  console.publishScreen(screen);
  wakes.failing = false;
  console.showTextCursor(false);
  EXPECT_EQ(wakes.sent, 3) << "a failed wake-up left the main thread deaf";
}

std::vector<Key> keysOfCodes(int first, int count) {
  std::vector<Key> keys;
  for (int code = first; code < first + count; ++code) keys.push_back(oneCodeKey(static_cast<unsigned char>(code)));
  return keys;
}

// The calendar thread takes keys as its questions do: waits, then takes one.
std::vector<Key> takeKeysAsTheCalendarDoes(ThreadedConsole& console, std::size_t wanted) {
  std::vector<Key> taken;
  while (taken.size() < wanted && !console.stopRequested()) {
    console.waitForInput(10);
    const Key key = console.takeKey();
    if (key.kind != KeyKind::None) taken.push_back(key);
  }
  return taken;
}

TEST(ThreadedConsole, APasteLongerThanTheBufferArrivesWholeAndInOrder) {
  CountedWakes wakes;
  ThreadedConsole console([&wakes] { return wakes(); });
  const std::vector<Key> typed = keysOfCodes('a', 2);
  const std::vector<Key> pasted = keysOfCodes('A', 3 * TypeAheadCapacity + 4);
  for (const Key key : typed) console.enterKey(key);
  std::future<std::vector<Key>> taken = std::async(
      std::launch::async, [&] { return takeKeysAsTheCalendarDoes(console, typed.size() + 2 * pasted.size()); });
  console.paste(pasted);
  console.paste(pasted);  // a second paste follows the first
  if (taken.wait_for(Hang) != std::future_status::ready) {
    console.requestStop();  // lets the taking thread end
    FAIL() << "the calendar did not get every pasted key";
  }
  std::vector<Key> expected = typed;
  expected.insert(expected.end(), pasted.begin(), pasted.end());
  expected.insert(expected.end(), pasted.begin(), pasted.end());
  EXPECT_EQ(taken.get(), expected);
  EXPECT_EQ(console.takeKey().kind, KeyKind::None);
  EXPECT_EQ(wakes.sent, 0) << "a paste woke the main thread";
}

TEST(ThreadedConsole, KeysTypedByHandDuringAPasteAreDroppedUntilItIsIn) {
  ThreadedConsole console([] { return true; });
  const std::vector<Key> pasted = keysOfCodes('A', TypeAheadCapacity + 5);
  console.paste(pasted);
  console.enterKey(oneCodeKey('x'));  // the buffer is full of the paste
  // Five keys taken let the last five pasted in; the sixth frees a place.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(console.takeKey(), pasted[i]);
  console.enterKey(oneCodeKey('y'));
  std::vector<Key> rest;
  for (Key key = console.takeKey(); key.kind != KeyKind::None; key = console.takeKey()) rest.push_back(key);
  std::vector<Key> expected(pasted.begin() + 6, pasted.end());
  expected.push_back(oneCodeKey('y'));
  EXPECT_EQ(rest, expected);
}

TEST(ThreadedConsole, AStopAbandonsTheRestOfAPaste) {
  ThreadedConsole console([] { return true; });
  const std::vector<Key> pasted = keysOfCodes('A', 40);
  console.paste(pasted);
  console.requestStop();
  int taken = 0;
  while (console.takeKey().kind != KeyKind::None) ++taken;
  EXPECT_EQ(taken, TypeAheadCapacity) << "only what was in the buffer already is left";

  console.paste(pasted);
  EXPECT_EQ(console.takeKey().kind, KeyKind::None) << "a paste after the stop typed keys";
}

}  // namespace
