// SPDX-License-Identifier: MIT
#include "desktop/scale_steps.h"

#include <algorithm>

void SizeCommandQueue::request(WindowCommand command) {
  if (!changesSize(command)) return;
  // Only the newest command is compared, so toggles with a step between them are both kept, while
  // three toggles in a row leave one.
  if (command == WindowCommand::ToggleFullscreen && count_ > 0 &&
      commands_[count_ - 1] == WindowCommand::ToggleFullscreen) {
    --count_;
    return;
  }
  if (count_ < commands_.size()) commands_[count_++] = command;
}

std::span<const WindowCommand> SizeCommandQueue::take() {
  // Only the count is reset: the span still points into commands_, which the next kept request
  // overwrites from the start.
  const std::size_t count = count_;
  count_ = 0;
  return {commands_.data(), count};
}

std::optional<ScreenSize> sizeAfter(WindowCommand command, ScreenSize from, int startingScale, ScreenSize room) {
  const auto ofScale = [](int scale) { return ScreenSize{ScreenPixelWidth * scale, ScreenPixelHeight * scale}; };
  if (command == WindowCommand::StartingScale) return ofScale(startingScale);
  const ScreenPlacement shown = placeScreen(from.width, from.height);
  // The whole scale shown, or the one the screen is filled above.
  const int whole = largestWholeScale(from.width, from.height);
  if (command == WindowCommand::ScaleDown) {
    if (whole == 0) return std::nullopt;
    // A filled screen drops to the whole scale it already exceeds: from 1229x768, whole is 1 and
    // the result is 640x400. From scale 3 it is scale 2.
    return ofScale(shown.scale > 0 ? std::max(whole - 1, 1) : whole);
  }
  if (whole == 0 || largestWholeScale(room.width, room.height) > whole) return ofScale(whole + 1);
  const ScreenSize filled = filledSize(room.width, room.height);
  // With room for 1366x768, a step from 640x400 finds 1229x768, wider than 640 + 64, and takes it.
  // The next step would need 1293 and gives nothing.
  if (filled.width >= shown.width + VisibleGrowth) return filled;
  return std::nullopt;
}

bool applySizeCommands(std::span<const WindowCommand> commands, ScreenSize current, int startingScale,
                       SizedWindow& window) {
  std::optional<ScreenSize> size;  // none asked for
  std::optional<ScreenSize> room;
  for (const WindowCommand command : commands) {
    if (command == WindowCommand::ToggleFullscreen) {
      // The pending size goes out before the toggle, to keep the order of the commands, and is
      // then cleared so that it is not given again at the end.
      if (size) window.resizeTo(*size);
      size.reset();
      window.toggleFullscreen();
    } else if (!window.fullscreen()) {  // fullscreen has the screen's size: there is no other to step to
      if (!room) room = window.room();
      // Steps build on the pending size, not on the window's: with ample room, two ScaleUp from
      // 640x400 reach 1920x1200 in one resize. A step that gives nothing leaves the pending size
      // alone.
      if (const std::optional<ScreenSize> next = sizeAfter(command, size.value_or(current), startingScale, *room)) {
        size = next;
      }
    }
  }
  if (size) window.resizeTo(*size);
  return !commands.empty();
}
