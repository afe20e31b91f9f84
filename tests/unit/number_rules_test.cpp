#include "calendar/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct RoundCase {
  float value;
  std::int64_t whole;
};

TEST(RoundToWhole, RoundsTiesToEvenAndGivesDefinedResultsOutOfRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float twoTo63 = std::ldexp(1.0f, 63);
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
  EXPECT_EQ(remainderOf(INT64_MIN, 7), -1);
}

}  // namespace
