// SPDX-License-Identifier: MIT
#include "wayland/text_types.h"

#include <algorithm>

// Searches in our order of preference; the view returned points at a constant, not into `offered`.
std::string_view pastedTextType(const std::vector<std::string>& offered) {
  for (const std::string_view type : TextTypes) {
    if (std::find(offered.begin(), offered.end(), type) != offered.end()) return type;
  }
  return {};
}
