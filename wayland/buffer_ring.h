// SPDX-License-Identifier: MIT
#pragma once
// Which of a surface's shared-memory buffers the next frame is drawn into,
// and what each one lacks. The program paints into one frame of its own
// (desktop/memory_target.h); a frame is shown by copying into a buffer the
// compositor does not hold, attaching it and damaging only what changed.
// A buffer the compositor released is used again, and is brought up to
// date by copying only what changed since it was last shown: the
// rectangle around all that was put since then (a new buffer lacks all of
// it). Up to MostBuffers at once: where all of them are held, the frame
// waits for a release. Pure: it counts and unites rectangles.

#include <array>
#include <optional>

#include "desktop/screen_placement.h"

class BufferRing {
 public:
  // Two alternate while the compositor shows one; a third covers a
  // compositor that keeps both a moment longer.
  static constexpr int MostBuffers = 3;

  // A new frame of width x height: every buffer is of the old size, and
  // none is used again.
  void reset(int width, int height);
  // The frame's pixels in `area` changed: every buffer lacks them.
  void changed(const PixelArea& area);
  // The buffer to draw the next frame into: a released one, else the next
  // one to make (count() before the call), else none while all are held.
  std::optional<int> pick() const;
  // A buffer was made at index count().
  void made();
  // What buffer `index` lacks, forgotten; it is shown and held from now on.
  PixelArea takeStale(int index);
  // The compositor released buffer `index`.
  void released(int index);

  int count() const { return count_; }
  bool held(int index) const { return held_[static_cast<std::size_t>(index)]; }

 private:
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
  std::array<bool, MostBuffers> held_{};
  std::array<PixelArea, MostBuffers> stale_{};
};

// The rectangle around both; an empty one (no width or height) adds nothing.
PixelArea unite(const PixelArea& a, const PixelArea& b);
