// SPDX-License-Identifier: MIT
#include "wayland/output_scale.h"

#include <algorithm>

int bufferScaleOf(std::span<const int> enteredScales, std::span<const int> allScales) {
  const std::span<const int> scales = enteredScales.empty() ? allScales : enteredScales;
  int scale = 1;
  for (const int each : scales) scale = std::max(scale, each);
  return scale;
}
