// SPDX-License-Identifier: MIT
#include "calendar/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Checks the float rules for rounding to a 64-bit whole number, for the floor and for the
// remainder. Fixed tables pin the edge cases, including values no 64-bit integer can hold, and a
// bulk test then compares rounding and floor with the standard library.
struct RoundCase {
  float value;
  std::int64_t whole;
};

TEST(RoundToWhole, RoundsTiesToEvenAndGivesDefinedResultsOutOfRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float twoTo63 = std::ldexp(1.0f, 63);
  // The wrapped results can be worked out by hand: 1.5 * 2^63 - 2^64 is -2^62, and the float just
  // below 2^64 is 2^64 - 2^40, which gives -2^40.
  const RoundCase cases[] = {
      {2.5f, 2},
      {3.5f, 4},
      {-0.5f, 0},
      {-1.5f, -2},
      {0.49999997f, 0},
      {-0.0f, 0},
      {16777217.0f, 16777216},  // held as 2^24
      {-twoTo63, INT64_MIN},
      {std::nextafter(twoTo63, 0.0f), 9223371487098961920},
      // From 2^63 up to 2^64 the value wraps to value - 2^64.
      {twoTo63, INT64_MIN},
      {1.5f * twoTo63, -4611686018427387904},
      {std::nextafter(std::ldexp(1.0f, 64), 0.0f), -1099511627776},
      // Everything else without a whole number gives -2^63.
      {std::ldexp(1.0f, 64), INT64_MIN},
      {std::numeric_limits<float>::max(), INT64_MIN},
      {-std::numeric_limits<float>::max(), INT64_MIN},
      {std::nextafter(-twoTo63, -inf), INT64_MIN},
      {inf, INT64_MIN},
      {-inf, INT64_MIN},
      {std::numeric_limits<float>::quiet_NaN(), INT64_MIN},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(roundToWhole(c.value), c.whole) << "value " << c.value;
  }
}

TEST(FloorAndRemainder, FloorIsTrueFloorAndRemainderTakesTheDividendsSign) {
  EXPECT_EQ(floorOf(-0.5f), -1.0f);
  EXPECT_EQ(floorOf(20.24f), 20.0f);
  EXPECT_EQ(remainderOf(-1, 7), -1);
  EXPECT_EQ(remainderOf(15, 7), 1);
  EXPECT_EQ(remainderOf(-14, 7), 0);
  // 2^63 is 8^21 and 8 leaves 1 when divided by 7, so the remainder is 1 with the dividend's minus
  // sign.
  EXPECT_EQ(remainderOf(INT64_MIN, 7), -1);
}

// Against the library's own rounding: random bit patterns, and every float
// around the points where the rules change (0, 2^23, 2^24).
TEST(FloorAndRound, AgreeWithTheLibraryForEveryKindOfFloat) {
  std::vector<float> values;
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937 random(2024);
  for (int i = 0; i < 2'000'000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float value;
    // Copying the bits lets infinities, NaNs and subnormal numbers turn up too, which a random
    // number in a range would not give.
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  // From 2^23 on a float has no fraction, and from 2^24 on neighbouring floats are 2 apart.
  for (const float centre : {0.0f, 8388608.0f, 16777216.0f, -8388608.0f}) {
    float up = centre;
    float down = centre;
    for (int i = 0; i < 100'000; ++i) {
      values.push_back(up = std::nextafter(up, INFINITY));
      values.push_back(down = std::nextafter(down, -INFINITY));
    }
  }
  for (const float value : values) {
    if (std::isnan(value)) continue;
    // The sign is compared separately because -0.0 == 0.0 holds, so the next check could not tell
    // a lost minus sign.
    ASSERT_EQ(std::signbit(floorOf(value)), std::signbit(std::floor(value))) << value;
    ASSERT_EQ(floorOf(value), std::floor(value)) << value;
    // Outside this range the cast of the library's result to 64 bits is undefined, so those values
    // are left to the table above.
    if (std::fabs(value) < std::ldexp(1.0f, 63)) {
      ASSERT_EQ(roundToWhole(value), static_cast<std::int64_t>(std::nearbyint(value))) << value;
    }
  }
}

}  // namespace
