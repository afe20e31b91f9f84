// SPDX-License-Identifier: MIT
#include "first_frame.h"

#include <algorithm>

namespace {

// Judges captures by their ink, taking the bottom-right pixel as the background. Reading it needs
// a frame of at least one pixel, so showsYearQuestion checks the size and hasInk checks for pixels
// before either relies on it. fingerprint needs no background and hashes the raw values.
std::uint32_t paper(const Frame& frame) { return frame.at(frame.width - 1, frame.height - 1); }

bool cellHasInk(const Frame& frame, int row, int column) {
  // Whole division: a width of 1366 gives cells 17 wide, and the last 6 pixel columns belong to no
  // cell.
  const int cellWidth = frame.width / 80;
  const int cellHeight = frame.height / 25;
  const std::uint32_t background = paper(frame);
  for (int y = row * cellHeight; y < (row + 1) * cellHeight; ++y) {
    for (int x = column * cellWidth; x < (column + 1) * cellWidth; ++x) {
      if (frame.at(x, y) != background) return true;
    }
  }
  return false;
}

}  // namespace

bool showsYearQuestion(const Frame& frame) {
  // A smaller frame would give cells of zero pixels, which can hold no ink.
  if (frame.width < 80 || frame.height < 25) return false;
  for (int column = 0; column < 5; ++column) {
    if (!cellHasInk(frame, 0, column)) return false;
  }
  if (cellHasInk(frame, 0, 5)) return false;
  for (int row = 0; row < 25; ++row) {
    for (int column = row == 0 ? 7 : 0; column < 80; ++column) {
      if (cellHasInk(frame, row, column)) return false;
    }
  }
  return true;
}

bool hasInk(const Frame& frame) {
  if (frame.pixels.empty()) return false;
  const std::uint32_t background = paper(frame);
  return std::any_of(frame.pixels.begin(), frame.pixels.end(),
                     [background](std::uint32_t pixel) { return pixel != background; });
}

std::uint64_t fingerprint(const Frame& frame) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  // With the size mixed in, a 2x3 and a 3x2 frame of the same pixels feed the hash differently.
  mix(static_cast<std::uint32_t>(frame.width));
  mix(static_cast<std::uint32_t>(frame.height));
  for (const std::uint32_t pixel : frame.pixels) mix(pixel);
  return hash;
}
