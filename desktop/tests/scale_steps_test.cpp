// SPDX-License-Identifier: MIT
// The steps of a window's size that one turn of a face's loop keeps, and
// the scale each step leads to.

#include "desktop/scale_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr SizeStep Up = SizeStep::ScaleUp;
constexpr SizeStep Down = SizeStep::ScaleDown;
constexpr SizeStep Start = SizeStep::StartingScale;
constexpr SizeStep Toggle = SizeStep::ToggleFullscreen;

std::vector<SizeStep> kept(SizeStepQueue& queue, const std::vector<SizeStep>& asked) {
  for (const SizeStep step : asked) queue.request(step);
  const std::span<const SizeStep> steps = queue.take();
  return {steps.begin(), steps.end()};
}

TEST(SizeStepQueue, TogglesInARowUndoEachOtherAndAllElseIsKeptInOrder) {
  struct Case {
    std::vector<SizeStep> asked;
    std::vector<SizeStep> kept;
  };
  const std::vector<Case> cases{
      {{}, {}},
      {{Toggle}, {Toggle}},
      {{Toggle, Toggle}, {}},
      {{Toggle, Toggle, Toggle}, {Toggle}},
      {{Up, Toggle, Toggle, Down}, {Up, Down}},
      {{Toggle, Up, Toggle}, {Toggle, Up, Toggle}},
      {{Up, Up, Start, Down}, {Up, Up, Start, Down}},
      // Past eight the steps are dropped; a toggle still takes back the last one kept.
      {{Up, Up, Up, Up, Up, Up, Up, Toggle, Down, Up}, {Up, Up, Up, Up, Up, Up, Up, Toggle}},
      {{Up, Up, Up, Up, Up, Up, Up, Toggle, Toggle, Down}, {Up, Up, Up, Up, Up, Up, Up, Down}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SizeStepQueue queue;
    EXPECT_EQ(kept(queue, cases[i].asked), cases[i].kept) << "case " << i;
    EXPECT_TRUE(queue.take().empty()) << "case " << i << ": taken once";
  }
}

TEST(SizeStepQueue, AToggleAfterATakeIsNotUndoneByTheOneBefore) {
  SizeStepQueue queue;
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<SizeStep>{Toggle});
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<SizeStep>{Toggle});
}

TEST(ScaleAfter, StepsStayBetweenOneAndTheLargestAndCtrl0GoesBackToTheStart) {
  struct Case {
    SizeStep step;
    int from, starting, largest;
    int scale;
  };
  for (const Case& c : {
           Case{Up, 1, 1, 3, 2},
           Case{Up, 3, 1, 3, 3},  // the largest that fits
           Case{Down, 2, 1, 3, 1},
           Case{Down, 1, 1, 3, 1},  // never below 1
           Case{Up, 0, 1, 3, 1},    // a window below 640x400 grows to scale 1
           Case{Down, 0, 1, 3, 0},  // and a step down changes nothing there
           Case{Up, 1, 1, 0, 1},    // a display smaller than one scale: 1 is the largest
           Case{Start, 3, 2, 3, 2},
           Case{Start, 0, 1, 1, 1},
       }) {
    EXPECT_EQ(scaleAfter(c.step, c.from, c.starting, c.largest), c.scale)
        << static_cast<int>(c.step) << " from " << c.from << " up to " << c.largest;
  }
}

}  // namespace
