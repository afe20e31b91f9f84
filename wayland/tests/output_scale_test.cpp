// SPDX-License-Identifier: MIT
#include "wayland/output_scale.h"

#include <gtest/gtest.h>

namespace {

struct RoundedCase {
  PixelArea area;
  int scale;
  PixelArea expected;
};

// A buffer of 1280x800 at scale 2, of 1920x1200 at scale 3; 640x400 at 1.
TEST(WholeLogicalArea, GrowsToWholeLogicalPixelsInsideTheBuffer) {
  const RoundedCase cases[] = {
      {{48, 14, 8, 2}, 1, {48, 14, 8, 2}},            // scale 1: as it is
      {{96, 28, 16, 4}, 2, {96, 28, 16, 4}},          // already whole
      {{97, 29, 15, 3}, 2, {96, 28, 16, 4}},          // odd edges grow out
      {{100, 41, 7, 5}, 3, {99, 39, 9, 9}},           // both edges at scale 3
      {{1270, 790, 20, 20}, 2, {1270, 790, 10, 10}},  // cut at the buffer's edge
      {{-3, -1, 6, 4}, 2, {0, 0, 4, 4}},              // and at its origin
      {{10, 10, 0, 4}, 2, {}},                        // nothing stays nothing
  };
  for (const RoundedCase& each : cases) {
    const int width = each.scale == 3 ? 1920 : 640 * each.scale;
    const int height = each.scale == 3 ? 1200 : 400 * each.scale;
    EXPECT_EQ(wholeLogicalArea(each.area, each.scale, width, height), each.expected)
        << each.area.x << "," << each.area.y << " " << each.area.width << "x" << each.area.height << " at "
        << each.scale;
  }
}

}  // namespace
