// SPDX-License-Identifier: MIT
#include "wayland/output_scale.h"

#include <algorithm>

// Works out scales, lengths and areas in whole buffer pixels with integer arithmetic; here the
// maximum starts at 1, which is the answer when both lists are empty.
int bufferScaleOf(std::span<const int> enteredScales, std::span<const int> allScales) {
  const std::span<const int> scales = enteredScales.empty() ? allScales : enteredScales;
  int scale = 1;
  for (const int each : scales) scale = std::max(scale, each);
  return scale;
}

int fractionalLength(int logical, int scale120) {
  const long long product = static_cast<long long>(logical) * scale120;
  // Adding half the divisor rounds: 641 at 180 gives 115380, plus 60 over 120 is 962.
  return static_cast<int>((product + 60) / 120);
}

PixelArea wholeLogicalArea(const PixelArea& area, int scale, int width, int height) {
  const int left = std::max(0, area.x) / scale * scale;
  const int top = std::max(0, area.y) / scale * scale;
  // Adding scale - 1 rounds the edge up: at scale 3, 107 becomes 108.
  const int right = std::min(width, (area.x + area.width + scale - 1) / scale * scale);
  const int bottom = std::min(height, (area.y + area.height + scale - 1) / scale * scale);
  if (area.width <= 0 || area.height <= 0 || right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}
