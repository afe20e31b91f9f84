// SPDX-License-Identifier: MIT
#pragma once
// Where painters put their pixels: memory for a rectangle of a window,
// painted and then put into it. Each face brings its own: the X11 canvas
// (x11/x11_drawing.h) puts them into a window on the X server; the page
// paints into its canvas's frame in memory (desktop/memory_target.h) and
// hands the script the rectangle put.

#include "desktop/pixel_buffer.h"

class PixelTarget {
 public:
  virtual ~PixelTarget() = default;
  // Memory for the window's rectangle at (left, top) of width x height;
  // good until the next call.
  virtual PixelBuffer strip(int left, int top, int width, int height) = 0;
  // Puts what was painted into the strip.
  virtual void put() = 0;
  // Makes the whole window black.
  virtual void clear() = 0;
};
