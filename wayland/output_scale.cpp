// SPDX-License-Identifier: MIT
#include "wayland/output_scale.h"

#include <algorithm>

int bufferScaleOf(std::span<const int> enteredScales, std::span<const int> allScales) {
  const std::span<const int> scales = enteredScales.empty() ? allScales : enteredScales;
  int scale = 1;
  for (const int each : scales) scale = std::max(scale, each);
  return scale;
}

int fractionalLength(int logical, int scale120) {
  const long long product = static_cast<long long>(logical) * scale120;
  return static_cast<int>((product + 60) / 120);
}
