// SPDX-License-Identifier: MIT
#include "desktop/window_placement.h"

#include <algorithm>

#include "desktop/screen_placement.h"

namespace {

// The start of a span of `length` (frame included: `before` and `after` of
// it) on the line from `low` to `low + room`, moved from `at` only as far as
// needed to keep it inside; at `low + before` when it does not fit.
int keptInside(int at, int length, int before, int after, int low, int room) {
  const int highest = low + room - after - length;
  const int lowest = low + before;
  return std::max(std::min(at, highest), lowest);
}

}  // namespace

ScreenRect centredInside(const ScreenRect& over, int width, int height, const FrameExtents& frame,
                         const std::optional<ScreenRect>& usable) {
  // Halves of odd differences round towards 0 either way, so that growing
  // by d and shrinking by d land on the same corner.
  ScreenRect inside{over.x + (over.width - width) / 2, over.y + (over.height - height) / 2, width, height};
  if (usable) {
    inside.x = keptInside(inside.x, width, frame.left, frame.right, usable->x, usable->width);
    inside.y = keptInside(inside.y, height, frame.top, frame.bottom, usable->y, usable->height);
  }
  return inside;
}

ScreenRect SizeSteps::step(const ScreenRect& current, int width, int height, const FrameExtents& frame,
                           const std::optional<ScreenRect>& usable) {
  ScreenRect next{};
  if (before_ && after_ && current == *after_ && before_->width == width && before_->height == height) {
    next = *before_;
  } else {
    next = centredInside(current, width, height, frame, usable);
  }
  before_ = current;
  after_ = next;
  return next;
}

ScreenSize roomInside(const ScreenRect& usable, const FrameExtents& frame) {
  return {std::max(usable.width - frame.left - frame.right, 0), std::max(usable.height - frame.top - frame.bottom, 0)};
}

int largestScaleInside(const ScreenRect& usable, const FrameExtents& frame) {
  const ScreenSize room = roomInside(usable, frame);
  return std::max(1, largestWholeScale(room.width, room.height));
}

int fittingScale(int requested, const ScreenRect& usable, const FrameExtents& frame) {
  return steppedScale(requested, 0, largestScaleInside(usable, frame));
}

ScreenRect centredWindow(const ScreenRect& usable, int scale) {
  return centredInside(usable, ScreenPixelWidth * scale, ScreenPixelHeight * scale, FrameExtents{}, std::nullopt);
}
