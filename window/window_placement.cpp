// SPDX-License-Identifier: MIT
#include "window/window_placement.h"

#include <algorithm>

namespace {

// The start of a span of `length` (frame included: `before` and `after` of
// it) on the line from `low` to `low + room`, moved from `at` only as far as
// needed to keep it inside; at `low + before` when it does not fit.
int keptInside(int at, int length, int before, int after, int low, int room) {
  const int highest = low + room - after - length;
  const int lowest = low + before;
  return std::max(std::min(at, highest), lowest);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

SDL_Rect centredInside(const SDL_Rect& over, int width, int height, const FrameExtents& frame,
                       const std::optional<SDL_Rect>& usable) {
  // Halves of odd differences round towards 0 either way, so that growing
  // by d and shrinking by d land on the same corner.
  SDL_Rect inside{over.x + (over.w - width) / 2, over.y + (over.h - height) / 2, width, height};
  if (usable) {
    inside.x = keptInside(inside.x, width, frame.left, frame.right, usable->x, usable->w);
    inside.y = keptInside(inside.y, height, frame.top, frame.bottom, usable->y, usable->h);
  }
  return inside;
}

SDL_Rect SizeSteps::step(const SDL_Rect& current, int width, int height, const FrameExtents& frame,
                         const std::optional<SDL_Rect>& usable) {
  SDL_Rect next{};
  if (before_ && after_ && sameRect(current, *after_) && before_->w == width && before_->h == height) {
    next = *before_;
  } else {
    next = centredInside(current, width, height, frame, usable);
  }
  before_ = current;
  after_ = next;
  return next;
}
