// SPDX-License-Identifier: MIT
#include "echo_rule.h"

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
    if (right - left + 1 > rule.widerThan) return true;
  }
  return false;
}
