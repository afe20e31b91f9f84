// SPDX-License-Identifier: MIT
#pragma once
// A frame of pixels in memory that the painters paint straight into, for a
// face that hands its platform the whole frame and the rectangle to take
// from it (the page's canvas). Strips are rectangles of the frame itself,
// never copies; what was put since it was last asked is gathered into one
// rectangle around all of it.

#include "desktop/pixel_buffer.h"
#include "desktop/pixel_target.h"
#include "desktop/screen_placement.h"

class MemoryTarget final : public PixelTarget {
 public:
  // Over the caller's `pixels`, width x height of `format` without gaps
  // between rows, which outlive the target. Nothing is painted yet: call
  // clear() before the first paint.
  MemoryTarget(unsigned char* pixels, int width, int height, const PixelFormat& format);

  // The frame's rectangle at (left, top) of width x height, which lies
  // inside the frame.
  PixelBuffer strip(int left, int top, int width, int height) override;
  // Counts the strip as put.
  void put() override;
  // Makes the whole frame black, and all of it put.
  void clear() override;

  // The rectangle around all that was put since the last call; empty
  // (width 0) when nothing was.
  PixelArea takePut();

 private:
  PixelBuffer frame_;
  PixelBuffer strip_;
  int putLeft_ = 0;  // the put rectangle's edges; right <= left while empty
  int putTop_ = 0;
  int putRight_ = 0;
  int putBottom_ = 0;
};
