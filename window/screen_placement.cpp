// SPDX-License-Identifier: MIT
#include "window/screen_placement.h"

#include <algorithm>

// Fits the text screen into a window at the largest whole scale, or shrunk in proportion at scale
// 0, and centres it; areaOfCells then uses that placement to turn cells into window pixels.
int largestWholeScale(int width, int height) {
  return std::max(0, std::min(width / WindowWidth, height / WindowHeight));
}

ScreenPlacement placeScreen(int windowWidth, int windowHeight) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  ScreenPlacement placement;
  placement.scale = largestWholeScale(windowWidth, windowHeight);
  if (placement.scale > 0) {
    placement.width = WindowWidth * placement.scale;
    placement.height = WindowHeight * placement.scale;
  } else if (windowWidth * WindowHeight <= windowHeight * WindowWidth) {
    // Narrower than the screen's aspect: the width decides.
    placement.width = windowWidth;
    // A 320x300 window gives 320x200 here, with 50 black rows above and below.
    placement.height = windowWidth * WindowHeight / WindowWidth;
  } else {
    placement.height = windowHeight;
    placement.width = windowHeight * WindowWidth / WindowHeight;
  }
  placement.left = (windowWidth - placement.width) / 2;
  placement.top = (windowHeight - placement.height) / 2;
  return placement;
}

PixelArea areaOfCells(const ScreenPlacement& placement, const CellArea& cells) {
  // Window pixel x shows the screen's pixels from x * 640 / width to
  // (x + 1) * 640 / width; at a whole scale that is one pixel exactly.
  const int firstX = (cells.left - 1) * GlyphWidth * placement.width / WindowWidth;
  // Ends round up and starts round down, so partly covered pixels are included: at width 500,
  // column 1 ends at 7 while column 2 starts at 6.
  const int endX = (cells.right * GlyphWidth * placement.width + WindowWidth - 1) / WindowWidth;
  const int firstY = (cells.top - 1) * GlyphHeight * placement.height / WindowHeight;
  const int endY = (cells.bottom * GlyphHeight * placement.height + WindowHeight - 1) / WindowHeight;
  return {placement.left + firstX, placement.top + firstY, endX - firstX, endY - firstY};
}

int steppedScale(int current, int step, int largest) {
  // Stepping down keeps a shrunk screen at 0, but never takes a whole scale below 1. The upper
  // bound is at least 1 because clamp needs ordered bounds.
  if (current == 0 && step < 0) return 0;
  return std::clamp(current + step, 1, std::max(largest, 1));
}
