// SPDX-License-Identifier: MIT
#include "desktop/scale_steps.h"

#include "desktop/screen_placement.h"

void SizeStepQueue::request(SizeStep step) {
  if (step == SizeStep::ToggleFullscreen && count_ > 0 && steps_[count_ - 1] == SizeStep::ToggleFullscreen) {
    --count_;
    return;
  }
  if (count_ < steps_.size()) steps_[count_++] = step;
}

std::span<const SizeStep> SizeStepQueue::take() {
  const std::size_t count = count_;
  count_ = 0;
  return {steps_.data(), count};
}

int scaleAfter(SizeStep step, int from, int startingScale, int largest) {
  if (step == SizeStep::StartingScale) return startingScale;
  return steppedScale(from, step == SizeStep::ScaleUp ? 1 : -1, largest);
}
