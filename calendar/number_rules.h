#pragma once
// The calendar's number rules. Every quantity is a 32-bit float and every
// operation is rounded to 32 bits; these helpers supply the few places where a
// whole number is needed.

#include <cstdint>

// The float rounded to the nearest whole number, ties to even, as a signed
// 64-bit integer (2.5 gives 2, 3.5 gives 4, -0.5 gives 0).
//
// A float that has no such integer gets a defined result instead of the
// undefined behaviour of a plain cast: a value from 2^63 up to 2^64 wraps to
// that value less 2^64, and every other out-of-range value (below -2^63, at or
// above 2^64, infinities and NaN) gives -2^63.
std::int64_t roundToWhole(float value);

// The largest whole number not greater than value (floor(-0.5) is -1), as a float.
float floorOf(float value);

// Remainder of a whole number by a positive constant, by truncating division:
// the result has the sign of the dividend (-1 rem 7 is -1).
std::int64_t remainderOf(std::int64_t dividend, std::int64_t divisor);
