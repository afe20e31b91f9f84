// SPDX-License-Identifier: MIT
#include "desktop/screen_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPlacement, WholeScalesCentredAndShrunkWithTheAspectKept) {
  struct Case {
    int width, height;
    ScreenPlacement expected;
  };
  const Case cases[] = {
      {640, 400, {1, 0, 0, 640, 400}},
      {700, 450, {1, 30, 25, 640, 400}},
      {1279, 799, {1, 319, 199, 640, 400}},
      {1280, 800, {2, 0, 0, 1280, 800}},
      {2560, 1600, {4, 0, 0, 2560, 1600}},
      {2000, 1300, {3, 40, 50, 1920, 1200}},
      {5000, 800, {2, 1860, 0, 1280, 800}},  // the narrower side decides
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

TEST(ScreenPlacement, AreaOfCellsIsExactAtWholeScalesAndCoversEverySharingPixelShrunk) {
  const CellArea secondRowThirdColumn{2, 2, 3, 3};
  EXPECT_EQ(areaOfCells(placeScreen(640, 400), secondRowThirdColumn), (PixelArea{16, 16, 8, 16}));
  EXPECT_EQ(areaOfCells(placeScreen(2000, 1300), secondRowThirdColumn), (PixelArea{40 + 48, 50 + 48, 24, 48}));
  EXPECT_EQ(areaOfCells(placeScreen(2000, 1300), CellArea{}), (PixelArea{40, 50, 1920, 1200}));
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
