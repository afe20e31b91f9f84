// SPDX-License-Identifier: MIT
#pragma once
// The calendar's number rules. Every quantity is a 32-bit float and every
// operation is rounded to 32 bits; these helpers supply the few places where a
// whole number is needed.
//
// They are inline and avoid the library's nearbyint and floor: without SSE4.1
// those are calls into libm, and the day loop makes several for every day.

#include <cmath>
#include <cstdint>

namespace number_rules_detail {

// From 2^23 on every float is a whole number.
constexpr float TwoTo23 = 8388608.0f;

// |value| below 2^23, rounded to the nearest whole number, ties to even, with
// its sign (-0.4 gives -0). Adding 2^23 leaves no room for a fraction, so the
// addition itself rounds, by the default rounding mode: to nearest, ties to
// even. Strict float arithmetic keeps the compiler from folding the pair away.
inline float nearestWhole(float value) {
  const float magnitude = (std::fabs(value) + TwoTo23) - TwoTo23;
  return std::copysign(magnitude, value);
}

}  // namespace number_rules_detail

// The float rounded to the nearest whole number, ties to even, as a signed
// 64-bit integer (2.5 gives 2, 3.5 gives 4, -0.5 gives 0).
//
// A float that has no such integer gets a defined result instead of the
// undefined behaviour of a plain cast: a value from 2^63 up to 2^64 wraps to
// that value less 2^64, and every other out-of-range value (below -2^63, at or
// above 2^64, infinities and NaN) gives -2^63.
inline std::int64_t roundToWhole(float value) {
  using number_rules_detail::TwoTo23;
  // 2^63 and 2^64 are exact floats, so these comparisons are exact.
  constexpr float TwoTo63 = 9223372036854775808.0f;
  constexpr float TwoTo64 = 18446744073709551616.0f;
  // NaN fails every range test and falls through to the last case.
  if (std::fabs(value) < TwoTo23) {
    return static_cast<std::int64_t>(number_rules_detail::nearestWhole(value));
  }
  if (value >= -TwoTo63 && value < TwoTo63) {
    return static_cast<std::int64_t>(value);  // whole already, and it fits
  }
  if (value >= TwoTo63 && value < TwoTo64) {
    // Unsigned-to-signed conversion is modular since C++20, which gives
    // value - 2^64.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value));
  }
  return INT64_MIN;
}

// The largest whole number not greater than value (floor(-0.5) is -1), as a float.
inline float floorOf(float value) {
  if (!(std::fabs(value) < number_rules_detail::TwoTo23)) return value;  // whole, infinite or NaN
  const float nearest = number_rules_detail::nearestWhole(value);
  return nearest > value ? nearest - 1.0f : nearest;
}

// Remainder of a whole number by a positive constant, by truncating division:
// the result has the sign of the dividend (-1 rem 7 is -1).
inline std::int64_t remainderOf(std::int64_t dividend, std::int64_t divisor) {
  return dividend % divisor;  // C++ division truncates toward zero
}
