// SPDX-License-Identifier: MIT
#include "desktop/scale_steps.h"

#include "desktop/screen_placement.h"

void SizeCommandQueue::request(SizeCommand command) {
  if (command == SizeCommand::ToggleFullscreen && count_ > 0 &&
      commands_[count_ - 1] == SizeCommand::ToggleFullscreen) {
    --count_;
    return;
  }
  if (count_ < commands_.size()) commands_[count_++] = command;
}

std::span<const SizeCommand> SizeCommandQueue::take() {
  const std::size_t count = count_;
  count_ = 0;
  return {commands_.data(), count};
}

int scaleAfter(SizeCommand command, int from, int startingScale, int largest) {
  if (command == SizeCommand::StartingScale) return startingScale;
  return steppedScale(from, command == SizeCommand::ScaleUp ? 1 : -1, largest);
}
