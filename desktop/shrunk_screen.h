// SPDX-License-Identifier: MIT
#pragma once
// The calendar's screen at a size that is no whole scale of 640x400:
// smaller than 640x400, or filled between two whole scales. The cells are
// painted at their own size into a frame of palette colours, which is kept
// only while the window has such a size, and brought to the window's by
// averaging, for each window pixel, the screen pixels it covers.
//
// Shrunk, text stays as legible as that many pixels allow, without the gaps
// and doubled strokes of picking one pixel out of each. Filled, each screen
// pixel covers a span of whole window pixels of its own colour, as many as
// its share of the window (the floor or the ceiling of the scale), and the
// window pixel that two screen pixels share, at most one between them
// across and one down, takes each colour by the share it covers: drawn at
// the next whole scale and reduced by area, the same pixels.

#include <vector>

#include "desktop/pixel_buffer.h"
#include "desktop/screen_placement.h"
#include "screen/text_screen.h"

class ShrunkScreen {
 public:
  // Makes the frame all black.
  void clear();
  // Paints one cell, rows and columns from 1, into the frame.
  void paintCell(int row, int column, const Cell& cell, bool withCursor);
  // Writes the window pixels of `area` (which lies inside `buffer` and
  // inside the screen's area of `placement`) from the frame.
  void show(const PixelBuffer& buffer, const ScreenPlacement& placement, const PixelArea& area) const;
  // Lets the frame go, for when the window is large enough again.
  void release();

 private:
  std::vector<unsigned char> colours_;  // 640x400 palette indices, rows top first
};
