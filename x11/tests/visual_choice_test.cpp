// SPDX-License-Identifier: MIT
#include "x11/visual_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Offers as X servers make them: a 30-bit screen with composite's 32-bit
// visual, an 8-bit screen, a 24-bit one.
TEST(VisualChoice, TrueColourVisualsOneOfEachDepthBestFirstLeavingOutTheFailedDepth) {
  struct Case {
    const char* screen;
    std::vector<VisualOffer> offers;
    int failedDepth;
    std::vector<unsigned long> expected;
  };
  const std::vector<Case> cases = {
      {"30 bits, with 32",
       {{0x21, true, 30}, {0x22, false, 30}, {0x23, true, 30}, {0x46, true, 32}, {0x47, true, 32}},
       30,
       {0x46}},
      {"30 bits, with 16 and 24 listed last",
       {{0x21, true, 30}, {0x30, true, 16}, {0x31, true, 32}, {0x32, true, 24}},
       30,
       {0x32, 0x31, 0x30}},
      {"8 bits, one true-colour visual among colour-mapped ones",
       {{0x21, false, 8}, {0x22, false, 8}, {0x24, true, 8}},
       8,
       {}},
      {"8 bits, with deeper ones of odd depths",
       {{0x21, false, 8}, {0x40, true, 12}, {0x41, true, 15}, {0x42, true, 18}},
       8,
       {0x41, 0x42, 0x40}},
      {"no true colour at all", {{0x21, false, 8}, {0x22, false, 4}}, 8, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visualsToTry(c.offers, c.failedDepth), c.expected) << c.screen;
  }
}

// The default visual serves as it is only at the depths whose pixels are
// painted as they are read back.
TEST(VisualChoice, TheDefaultServesAtDepths15To32ButNot30Or8) {
  for (const int depth : {15, 16, 24, 32}) EXPECT_TRUE(servesAsItIs({0x21, true, depth})) << depth;
  for (const int depth : {8, 12, 30}) EXPECT_FALSE(servesAsItIs({0x21, true, depth})) << depth;
  EXPECT_FALSE(servesAsItIs({0x21, false, 24}));
}

}  // namespace
