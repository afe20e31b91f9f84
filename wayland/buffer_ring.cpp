// SPDX-License-Identifier: MIT
#include "wayland/buffer_ring.h"

#include <algorithm>

// Tracks a held flag and a stale rectangle for each buffer index, both meaningful only below
// count_. changed() grows the rectangles, and takeStale() hands one over and empties it. After
// reset() no index is valid, so pick() answers 0, and made() has to run before takeStale(0).
PixelArea unite(const PixelArea& a, const PixelArea& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  // Edges are compared, not sizes: x 2 with width 3 and x 10 with width 4 give left 2, right 14
  // and width 12, gap included.
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

void BufferRing::reset(int width, int height) {
  width_ = width;
  height_ = height;
  count_ = 0;
  held_ = {};
  stale_ = {};
}

void BufferRing::changed(const PixelArea& area) {
  for (int i = 0; i < count_; ++i) stale_[static_cast<std::size_t>(i)] = unite(stale_[static_cast<std::size_t>(i)], area);
}

std::optional<int> BufferRing::pick() const {
  for (int i = 0; i < count_; ++i) {
    if (!held_[static_cast<std::size_t>(i)]) return i;
  }
  if (count_ < MostBuffers) return count_;
  return std::nullopt;
}

void BufferRing::made() {
  if (count_ >= MostBuffers) return;
  stale_[static_cast<std::size_t>(count_)] = PixelArea{0, 0, width_, height_};
  held_[static_cast<std::size_t>(count_)] = false;
  ++count_;
}

PixelArea BufferRing::takeStale(int index) {
  const auto i = static_cast<std::size_t>(index);
  held_[i] = true;
  const PixelArea stale = stale_[i];
  stale_[i] = {};
  return stale;
}

void BufferRing::released(int index) {
  if (index >= 0 && index < count_) held_[static_cast<std::size_t>(index)] = false;
}
