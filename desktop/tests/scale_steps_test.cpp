// SPDX-License-Identifier: MIT
// The commands of a window's size that one turn of a face's loop keeps,
// and the scale each step leads to.

#include "desktop/scale_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr SizeCommand Up = SizeCommand::ScaleUp;
constexpr SizeCommand Down = SizeCommand::ScaleDown;
constexpr SizeCommand Start = SizeCommand::StartingScale;
constexpr SizeCommand Toggle = SizeCommand::ToggleFullscreen;

std::vector<SizeCommand> kept(SizeCommandQueue& queue, const std::vector<SizeCommand>& asked) {
  for (const SizeCommand command : asked) queue.request(command);
  const std::span<const SizeCommand> taken = queue.take();
  return {taken.begin(), taken.end()};
}

TEST(SizeCommandQueue, TogglesInARowUndoEachOtherAndAllElseIsKeptInOrder) {
  struct Case {
    std::vector<SizeCommand> asked;
    std::vector<SizeCommand> kept;
  };
  const std::vector<Case> cases{
      {{}, {}},
      {{Toggle}, {Toggle}},
      {{Toggle, Toggle}, {}},
      {{Toggle, Toggle, Toggle}, {Toggle}},
      {{Up, Toggle, Toggle, Down}, {Up, Down}},
      {{Toggle, Up, Toggle}, {Toggle, Up, Toggle}},
      {{Up, Up, Start, Down}, {Up, Up, Start, Down}},
      // Past eight the commands are dropped; a toggle still takes back the last one kept.
      {{Up, Up, Up, Up, Up, Up, Up, Toggle, Down, Up}, {Up, Up, Up, Up, Up, Up, Up, Toggle}},
      {{Up, Up, Up, Up, Up, Up, Up, Toggle, Toggle, Down}, {Up, Up, Up, Up, Up, Up, Up, Down}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SizeCommandQueue queue;
    EXPECT_EQ(kept(queue, cases[i].asked), cases[i].kept) << "case " << i;
    EXPECT_TRUE(queue.take().empty()) << "case " << i << ": taken once";
  }
}

TEST(SizeCommandQueue, AToggleAfterATakeIsNotUndoneByTheOneBefore) {
  SizeCommandQueue queue;
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<SizeCommand>{Toggle});
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<SizeCommand>{Toggle});
}

TEST(ScaleAfter, StepsStayBetweenOneAndTheLargestAndCtrl0GoesBackToTheStart) {
  struct Case {
    SizeCommand step;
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
