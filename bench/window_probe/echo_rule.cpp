// SPDX-License-Identifier: MIT
#include "echo_rule.h"

#include <algorithm>

// Applies the echo rule in two strengths: showsChange compares the pixels of two captures, while
// mayShowChange looks only at the bounds of the damage and can rule out a capture before it is
// taken.
bool showsChange(const Frame& before, const Frame& after, const EchoRule& rule) {
  if (before.width != after.width || before.height != after.height) return true;
  int left = after.width;
  int right = -1;
  for (int y = 0; y < after.height; ++y) {
    if (rule.cellHeight > 0 && y % rule.cellHeight >= rule.cellHeight - rule.cursorLines) continue;
    for (int x = 0; x < after.width; ++x) {
      if (before.at(x, y) == after.at(x, y)) continue;
      if (x < left) left = x;
      if (x > right) right = x;
    }
    // The span gathers over all lines so far. While nothing differs it is minus the width, so a
    // widerThan of 0 is not exceeded.
    if (right - left + 1 > rule.widerThan) return true;
  }
  return false;
}

void DamagedArea::add(const XRectangle& rectangle) {
  left = std::min(left, static_cast<int>(rectangle.x));
  top = std::min(top, static_cast<int>(rectangle.y));
  right = std::max(right, rectangle.x + rectangle.width - 1);
  bottom = std::max(bottom, rectangle.y + rectangle.height - 1);
}

bool mayShowChange(const DamagedArea& damaged, const EchoRule& rule) {
  if (damaged.right < damaged.left || damaged.right - damaged.left + 1 <= rule.widerThan) return false;
  if (rule.cellHeight <= 0) return true;
  // One whole cell's height holds every line of a cell.
  const int last = std::min(damaged.bottom, damaged.top + rule.cellHeight - 1);
  for (int y = std::max(damaged.top, 0); y <= last; ++y) {
    if (y % rule.cellHeight < rule.cellHeight - rule.cursorLines) return true;
  }
  return false;
}
