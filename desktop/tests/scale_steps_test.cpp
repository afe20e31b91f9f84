// SPDX-License-Identifier: MIT
// The commands of a window's size that one turn of a face's loop keeps,
// and the scale each step leads to.

#include "desktop/scale_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr WindowCommand Up = WindowCommand::ScaleUp;
constexpr WindowCommand Down = WindowCommand::ScaleDown;
constexpr WindowCommand Start = WindowCommand::StartingScale;
constexpr WindowCommand Toggle = WindowCommand::ToggleFullscreen;

std::vector<WindowCommand> kept(SizeCommandQueue& queue, const std::vector<WindowCommand>& asked) {
  for (const WindowCommand command : asked) queue.request(command);
  const std::span<const WindowCommand> taken = queue.take();
  return {taken.begin(), taken.end()};
}

TEST(SizeCommandQueue, TogglesInARowUndoEachOtherAndAllElseIsKeptInOrder) {
  struct Case {
    std::vector<WindowCommand> asked;
    std::vector<WindowCommand> kept;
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
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<WindowCommand>{Toggle});
  EXPECT_EQ(kept(queue, {Toggle}), std::vector<WindowCommand>{Toggle});
}

// From the window's inside, with the room the display leaves it: whole
// scales while they fit, then the largest filled screen that fits where it
// is a visible step, back down to whole scales.
TEST(SizeAfter, WholeScalesWhileTheyFitThenTheLargestFilledOneAndBackDownToWholeOnes) {
  using Size = std::optional<ScreenSize>;
  const ScreenSize large{2560, 1600};
  const ScreenSize laptop{1366, 768};                // scale 2 does not fit
  const ScreenSize framedLaptop{1366 - 2, 768 - 21};  // nor its window with a frame
  const ScreenSize framedWide{1920 - 2, 1080 - 21};   // scale 3 does not fit with the frame
  struct Case {
    const char* name;
    WindowCommand step;
    ScreenSize from, room;
    Size expected;
    int starting = 1;  // the scale the window opened with
  };
  for (const Case& c : {
           Case{"up a whole scale", Up, {640, 400}, large, ScreenSize{1280, 800}},
           Case{"up from a window larger than a whole scale", Up, {700, 450}, large, ScreenSize{1280, 800}},
           Case{"up to the largest that fits", Up, {1280, 800}, {2560, 1600}, ScreenSize{1920, 1200}},
           Case{"nothing larger fits", Up, {2560, 1600}, large, Size{}},
           Case{"the laptop: filled as high as it is", Up, {640, 400}, laptop, ScreenSize{1229, 768}},
           Case{"with a frame", Up, {640, 400}, framedLaptop, ScreenSize{1195, 747}},
           Case{"filled already", Up, {1195, 747}, framedLaptop, Size{}},
           Case{"past 2x with a frame", Up, {1280, 800}, framedWide, ScreenSize{1694, 1059}},
           Case{"a step too small to see", Up, {1280, 800}, {1330, 831}, Size{}},
           Case{"just large enough to see", Up, {1280, 800}, {1344, 840}, ScreenSize{1344, 840}},
           Case{"from below 640x400", Up, {300, 200}, large, ScreenSize{640, 400}},
           Case{"from below 640x400 on a tiny display", Up, {300, 200}, {320, 200}, ScreenSize{640, 400}},
           Case{"down a whole scale", Down, {1280, 800}, large, ScreenSize{640, 400}},
           Case{"down from filled to the whole scale below", Down, {1229, 768}, laptop, ScreenSize{640, 400}},
           Case{"down from filled above 2x", Down, {1694, 1059}, framedWide, ScreenSize{1280, 800}},
           Case{"never below 1", Down, {640, 400}, large, ScreenSize{640, 400}},
           Case{"nothing below 640x400", Down, {300, 200}, large, Size{}},
           Case{"Ctrl+0", Start, {1229, 768}, laptop, ScreenSize{640, 400}},
           Case{"Ctrl+0 to 2x", Start, {640, 400}, large, ScreenSize{1280, 800}, 2},
       }) {
    EXPECT_EQ(sizeAfter(c.step, c.from, c.starting, c.room), c.expected) << c.name;
  }
}

}  // namespace

namespace {

// A window that records what a turn's commands made of it.
class RecordedWindow final : public SizedWindow {
 public:
  explicit RecordedWindow(ScreenSize room) : room_(room) {}
  bool fullscreen() const override { return fullscreen_; }
  ScreenSize room() override {
    ++roomsAsked;
    return room_;
  }
  void resizeTo(ScreenSize size) override {
    calls.push_back("resize " + std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  void toggleFullscreen() override {
    fullscreen_ = !fullscreen_;
    calls.push_back("toggle");
  }

  std::vector<std::string> calls;
  int roomsAsked = 0;

 private:
  ScreenSize room_;
  bool fullscreen_ = false;
};

}  // namespace

// Steps in a row are one new size, given before a toggle and at the end; a
// step while fullscreen changes nothing; the room is asked for once a turn.
TEST(ApplySizeCommands, StepsInARowAreOneResizeGivenBeforeAToggleAndAtTheEnd) {
  struct Case {
    const char* name;
    std::vector<WindowCommand> commands;
    ScreenSize current;
    ScreenSize room;
    std::vector<std::string> calls;
    int roomsAsked;
  };
  const ScreenSize scale1{640, 400};
  const ScreenSize scale2{1280, 800};
  const ScreenSize large{2560, 1600};
  const std::vector<Case> cases{
      {"nothing", {}, scale1, large, {}, 0},
      {"two steps up", {Up, Up}, scale1, large, {"resize 1920x1200"}, 1},
      {"up, down and the start", {Up, Down, Start}, scale2, large, {"resize 640x400"}, 1},
      {"a step before a toggle is given first", {Up, Toggle}, scale1, large, {"resize 1280x800", "toggle"}, 1},
      {"no step while fullscreen", {Toggle, Up, Down}, scale1, large, {"toggle"}, 0},
      {"steps after fullscreen", {Toggle, Toggle, Up}, scale1, large, {"toggle", "toggle", "resize 1280x800"}, 1},
      {"no larger size fits", {Up}, scale1, ScreenSize{700, 450}, {}, 1},
  };
  for (const Case& c : cases) {
    RecordedWindow window(c.room);
    EXPECT_EQ(applySizeCommands(c.commands, c.current, 1, window), !c.commands.empty()) << c.name;
    EXPECT_EQ(window.calls, c.calls) << c.name;
    EXPECT_EQ(window.roomsAsked, c.roomsAsked) << c.name;
  }
}
