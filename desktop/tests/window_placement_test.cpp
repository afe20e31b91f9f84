// SPDX-License-Identifier: MIT
#include "desktop/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A 1600x1000 display with a 30-pixel panel at the top, and a frame with a
// 20-pixel title bar and borders of 1.
constexpr ScreenRect Usable{0, 30, 1600, 970};
constexpr FrameExtents Frame{1, 1, 20, 1};

std::string text(const ScreenRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

TEST(CentredInside, CentresAndKeepsTheWholeFrameInsideTheUsableArea) {
  struct Case {
    const char* name;
    ScreenRect over;
    int width, height;
    std::optional<ScreenRect> usable;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"room all around: centred", {400, 300, 640, 400}, 1280, 800, Usable, {80, 100, 1280, 800}},
      {"near the top left: the frame touches the panel and the left edge",
       {1, 50, 640, 400},
       1280,
       800,
       Usable,
       {1, 50, 1280, 800}},
      {"near the bottom right: the frame touches both edges",
       {950, 590, 640, 400},
       1280,
       800,
       Usable,
       {319, 199, 1280, 800}},
      {"larger than the display: the title bar stays reachable",
       {100, 100, 640, 400},
       1920,
       1200,
       Usable,
       {1, 50, 1920, 1200}},
      {"a smaller box over a window", {80, 100, 1280, 800}, 248, 144, Usable, {596, 428, 248, 144}},
      {"odd differences round towards 0", {0, 100, 101, 101}, 100, 100, std::nullopt, {0, 100, 100, 100}},
      {"the display unknown: centred, even off the screen",
       {-100, -50, 640, 400},
       1280,
       800,
       std::nullopt,
       {-420, -250, 1280, 800}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(centredInside(c.over, c.width, c.height, Frame, c.usable)), text(c.expected)) << c.name;
  }
}

TEST(SizeSteps, AStepBackUndoesTheStepEvenWhereItWasMovedToStayOnTheDisplay) {
  SizeSteps steps;
  const ScreenRect corner{1, 50, 640, 400};
  const ScreenRect grown = steps.step(corner, 1280, 800, Frame, Usable);
  EXPECT_EQ(text(grown), "1,50 1280x800");
  EXPECT_EQ(text(steps.step(grown, 640, 400, Frame, Usable)), text(corner));

  // Clamped at the bottom right, and back.
  const ScreenRect low{950, 590, 640, 400};
  const ScreenRect grownLow = steps.step(low, 1280, 800, Frame, Usable);
  EXPECT_EQ(text(grownLow), "319,199 1280x800");
  EXPECT_EQ(text(steps.step(grownLow, 640, 400, Frame, Usable)), text(low));
}

TEST(SizeSteps, AWindowMovedOrSteppedOnSinceIsShrunkAboutItsCentre) {
  SizeSteps steps;
  const ScreenRect grown = steps.step({1, 50, 640, 400}, 1280, 800, Frame, Usable);
  // Moved by the user after the step: what it was before no longer counts.
  const ScreenRect moved{grown.x + 100, grown.y + 60, grown.width, grown.height};
  EXPECT_EQ(text(steps.step(moved, 640, 400, Frame, Usable)), "421,310 640x400");

  // A second step up: going back down returns to the first step's result,
  // not to where the window stood before both.
  SizeSteps twice;
  const ScreenRect first = twice.step({1, 50, 640, 400}, 1280, 800, Frame, Usable);
  const ScreenRect second = twice.step(first, 1920, 1200, Frame, Usable);
  EXPECT_EQ(text(twice.step(second, 1280, 800, Frame, Usable)), text(first));
}

// A scale is taken only when the framed window fits: 1280x800 is scale 2
// on a bare 1280x800 screen, and scale 1 once a title bar is added.
TEST(LargestScaleInside, CountsTheFrame) {
  struct Case {
    const char* name;
    ScreenRect usable;
    FrameExtents frame;
    int expected;
  };
  const Case cases[] = {
      {"no frame, exactly 2x", {0, 0, 1280, 800}, {}, 2},
      {"a title bar of 20 and borders of 1", {0, 0, 1280, 800}, {1, 1, 20, 1}, 1},
      {"a panel takes the room", {0, 30, 1280, 770}, {}, 1},
      {"room for 3 with a frame", {0, 0, 2560, 1600}, Frame, 3},
      {"never below 1", {0, 0, 300, 200}, Frame, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(largestScaleInside(c.usable, c.frame), c.expected) << c.name;
}

TEST(OpeningPlace, TheScaleAskedForAsFarAsItFitsWithItsFrameCentredOnTheUsableArea) {
  struct Case {
    const char* name;
    int requested;
    ScreenRect usable;
    FrameExtents frame;
    int scale;
  };
  const Case cases[] = {
      {"scale 1 always fits", 1, Usable, {}, 1},
      {"3 is too large: 2", 3, Usable, {}, 2},
      {"2 fits with the frame", 2, Usable, Frame, 2},
      {"the title bar makes 2 too tall", 2, {0, 30, 1600, 820}, Frame, 1},
      {"a display smaller than 640x400 still takes 1", 2, {0, 0, 300, 200}, {}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(fittingScale(c.requested, c.usable, c.frame), c.scale) << c.name;

  EXPECT_EQ(text(centredWindow(Usable, 2)), "160,115 1280x800");
  EXPECT_EQ(text(centredWindow(Usable, 3)), "-160,-85 1920x1200");  // larger than the area: over its edges
}

}  // namespace
