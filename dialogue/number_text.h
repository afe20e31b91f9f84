// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// The printed form of a float: a sign position (blank or "-"), then at most
// seven significant digits, positional up to 10^6 and scientific beyond or
// for very small values (" 1.234568E+07", " .5", "-44").
std::string numberText(float value);
