#include "calendar/number_rules.h"

#include <cmath>

std::int64_t roundToWhole(float value) {
  // 2^63 and 2^64 are exact floats, so these comparisons are exact.
  constexpr float twoTo63 = 9223372036854775808.0f;
  constexpr float twoTo64 = 18446744073709551616.0f;
  // NaN fails both range tests and falls through to the last case.
  if (value >= -twoTo63 && value < twoTo63) {
    // In this range the nearest whole number always fits. nearbyint rounds
    // ties to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
  }
  if (value >= twoTo63 && value < twoTo64) {
    // Floats this large are whole already. Unsigned-to-signed conversion is
    // modular since C++20, which gives value - 2^64.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value));
  }
  return INT64_MIN;
}

float floorOf(float value) { return std::floor(value); }

std::int64_t remainderOf(std::int64_t dividend, std::int64_t divisor) {
  return dividend % divisor;  // C++ division truncates toward zero
}
