// SPDX-License-Identifier: MIT
// What counts as a program's first frame.
#pragma once

#include <cstdint>

#include "window_capture.h"

// An 80 x 25 text window whose only text is the year question: in the top
// row the first five cells ("year?") hold ink and the sixth (the blank after
// it) does not; every cell from the eighth on and every other row is empty
// (the seventh may hold the text cursor). Ink is any pixel that differs from
// the window's bottom-right pixel.
bool showsYearQuestion(const Frame& frame);

// Whether any pixel differs from the window's bottom-right pixel.
bool hasInk(const Frame& frame);

// A hash of the size and every pixel, to tell captures apart without keeping
// them.
std::uint64_t fingerprint(const Frame& frame);
