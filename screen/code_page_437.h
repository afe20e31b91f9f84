// SPDX-License-Identifier: MIT
#pragma once
// Code page 437: which character each 8-bit code shows.

#include <array>

extern const std::array<char32_t, 256> CodePage437Characters;
