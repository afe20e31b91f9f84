// SPDX-License-Identifier: MIT
#pragma once
// The calendar's screen in a window smaller than 640x400. The cells are
// painted at their full size into a frame of palette colours, which is kept
// only while the window is that small, and shrunk into the window by
// averaging, for each window pixel, the screen pixels it covers: text stays
// as legible as that many pixels allow, without the gaps and doubled
// strokes of picking one pixel out of each.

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
