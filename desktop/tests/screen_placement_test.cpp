// SPDX-License-Identifier: MIT
#include "desktop/screen_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, WholeScalesFilledBetweenThemAndShrunkBelowCentredWithTheAspectKept) {
  struct Case {
    int width, height;
    ScreenPlacement expected;
  };
  const Case cases[] = {
      {640, 400, {1, 0, 0, 640, 400}},
      {1280, 800, {2, 0, 0, 1280, 800}},
      {2560, 1600, {4, 0, 0, 2560, 1600}},
      {1920, 1300, {3, 0, 50, 1920, 1200}},  // a whole scale's width: bands above and below
      {5000, 800, {2, 1860, 0, 1280, 800}},  // the narrower side decides
      {1281, 800, {2, 0, 0, 1280, 800}},     // the height decides: 1280 wide, a whole scale
      // Between whole scales: filled, one side the window's, the other
      // rounded to the nearest pixel.
      {1366, 768, {0, 68, 0, 1229, 768}},  // 1228.8 wide
      {1920, 1080, {0, 96, 0, 1728, 1080}},
      {2000, 1300, {0, 0, 25, 2000, 1250}},
      {700, 450, {0, 0, 6, 700, 438}},  // 437.5 high
      {1279, 799, {0, 0, 0, 1278, 799}},
      {641, 401, {0, 0, 0, 641, 401}},
      {639, 400, {0, 0, 0, 639, 399}},
      {300, 200, {0, 0, 6, 300, 187}},   // narrower than 8:5: the width decides
      {400, 216, {0, 27, 0, 345, 216}},  // wider: the height decides
      {1, 1, {0, 0, 0, 1, 0}},
      {0, 0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeScreen(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(ScreenPlacement, AreaOfCellsIsExactAtWholeScalesAndCoversEverySharingPixelElse) {
  const CellArea secondRowThirdColumn{2, 2, 3, 3};
  EXPECT_EQ(areaOfCells(placeScreen(640, 400), secondRowThirdColumn), (PixelArea{16, 16, 8, 16}));
  EXPECT_EQ(areaOfCells(placeScreen(1920, 1300), secondRowThirdColumn), (PixelArea{48, 50 + 48, 24, 48}));
  EXPECT_EQ(areaOfCells(placeScreen(1920, 1300), CellArea{}), (PixelArea{0, 50, 1920, 1200}));
  // 1229x768 for 640x400: the cell's screen pixels 16 to 24 across fall on
  // window pixels 30.7 to 46.1 (beside the band of 68), 16 to 32 down on
  // 30.7 to 61.4.
  const ScreenPlacement filled = placeScreen(1366, 768);
  EXPECT_EQ(areaOfCells(filled, secondRowThirdColumn), (PixelArea{68 + 30, 30, 17, 32}));
  EXPECT_EQ(areaOfCells(filled, CellArea{}), (PixelArea{68, 0, 1229, 768}));
  // Half size: a cell is 4x8 pixels exactly.
  EXPECT_EQ(areaOfCells(placeScreen(320, 200), secondRowThirdColumn), (PixelArea{8, 8, 4, 8}));
  // 300x187 pixels for 640x400: the cell's screen pixels 16 to 24 across
  // fall on window pixels 7.5 to 11.25, and 16 to 32 down on 7.48 to 14.96,
  // so pixels 7 to 11 and 7 to 14 take a share of them.
  const ScreenPlacement shrunk = placeScreen(300, 200);
  EXPECT_EQ(areaOfCells(shrunk, secondRowThirdColumn), (PixelArea{7, 6 + 7, 5, 8}));
  EXPECT_EQ(areaOfCells(shrunk, CellArea{}), (PixelArea{0, 6, 300, 187}));
  EXPECT_EQ(areaOfCells(placeScreen(1, 1), CellArea{}), (PixelArea{0, 0, 1, 0}));
}

TEST(ScreenPlacement, LargestWholeScaleAndSteps) {
  EXPECT_EQ(largestWholeScale(639, 10000), 0);
  EXPECT_EQ(largestWholeScale(1920, 1080), 2);
  EXPECT_EQ(largestWholeScale(3840, 2160), 5);
  struct Case {
    int current, step, largest, expected;
  };
  const Case cases[] = {
      {1, 1, 3, 2},  {3, 1, 3, 3}, {2, -1, 3, 1},
      {1, -1, 3, 1}, {5, 0, 3, 3},  // a requested scale that does not fit is lowered
      {2, 0, 0, 1},                 // a display smaller than 640x400 still gets scale 1
      {0, 1, 3, 1},                 // a shrunk window grows to scale 1
      {0, -1, 3, 0},                // and does not change for a step down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(steppedScale(c.current, c.step, c.largest), c.expected) << c.current << " " << c.step << " " << c.largest;
  }
}

}  // namespace
