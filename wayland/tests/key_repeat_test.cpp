// SPDX-License-Identifier: MIT
#include "wayland/key_repeat.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = KeyRepeat::Clock;

// Drives KeyRepeat with times counted from a fixed start, so that no test sleeps and each limit
// can be checked to the millisecond. A press arms a key, nextDue() tells when it repeats, and
// take() hands it out once that time has come.
const Clock::time_point Start{1000s};

class KeyRepeatTest : public testing::Test {
 protected:
  KeyRepeatTest() { repeat.setRate(25, 600); }  // 40 ms apart after 600 ms
  KeyRepeat repeat;
};

TEST_F(KeyRepeatTest, RepeatsAfterTheDelayAtTheRate) {
  repeat.pressed(30, true, Start);
  EXPECT_EQ(repeat.nextDue(), Start + 600ms);
  EXPECT_FALSE(repeat.take(Start + 599ms));
  EXPECT_EQ(repeat.take(Start + 600ms), 30U);
  EXPECT_EQ(repeat.nextDue(), Start + 640ms);
  EXPECT_FALSE(repeat.take(Start + 639ms));
  EXPECT_EQ(repeat.take(Start + 640ms), 30U);
}

TEST_F(KeyRepeatTest, ALateWakeRepeatsOnceNotABurst) {
  repeat.pressed(30, true, Start);
  // The repeat was due at 600 ms, so 1400 ms, or 35 intervals, have gone by. One key comes out,
  // and the next is counted from the wake.
  EXPECT_EQ(repeat.take(Start + 2s), 30U);
  EXPECT_FALSE(repeat.take(Start + 2s));
  EXPECT_EQ(repeat.nextDue(), Start + 2s + 40ms);
}

TEST_F(KeyRepeatTest, StopsWhenItsKeyIsReleasedOnly) {
  repeat.pressed(30, true, Start);
  repeat.released(31);
  EXPECT_TRUE(repeat.nextDue());
  repeat.released(30);
  EXPECT_FALSE(repeat.nextDue());
  EXPECT_FALSE(repeat.take(Start + 1s));
}

TEST_F(KeyRepeatTest, ANewPressTakesOver) {
  repeat.pressed(30, true, Start);
  repeat.pressed(31, true, Start + 700ms);
  // The delay starts again with the new press: 700 + 600 ms.
  EXPECT_EQ(repeat.take(Start + 1300ms), 31U);
  // A modifier pressed meanwhile does not repeat, and ends the repeat.
  repeat.pressed(42, false, Start + 1400ms);
  EXPECT_FALSE(repeat.nextDue());
}

TEST_F(KeyRepeatTest, RateZeroMeansNoRepeat) {
  repeat.pressed(30, true, Start);
  // Rate zero also ends a repeat already armed, not just later ones.
  repeat.setRate(0, 600);
  EXPECT_FALSE(repeat.nextDue());
  repeat.pressed(30, true, Start);
  EXPECT_FALSE(repeat.take(Start + 10s));
}

TEST_F(KeyRepeatTest, StopEndsIt) {
  repeat.pressed(30, true, Start);
  repeat.stop();
  EXPECT_FALSE(repeat.take(Start + 1s));
}

}  // namespace
