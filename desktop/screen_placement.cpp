// SPDX-License-Identifier: MIT
#include "desktop/screen_placement.h"

#include <algorithm>

int largestWholeScale(int width, int height) {
  // The smaller quotient is the scale that fits both ways; a negative size counts as 0.
  return std::max(0, std::min(width / ScreenPixelWidth, height / ScreenPixelHeight));
}

ScreenSize filledSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Narrower than 8:5: the width decides, else the height.
  if (width * ScreenPixelHeight <= height * ScreenPixelWidth) {
    // Doubling both sides and adding the divisor once rounds halves up without fractions.
    return {width, std::min(height, (2 * width * ScreenPixelHeight + ScreenPixelWidth) / (2 * ScreenPixelWidth))};
  }
  // For 1366x768 the height decides: 983440 / 800 gives width 1229, where the exact value is
  // 1228.8.
  return {std::min(width, (2 * height * ScreenPixelWidth + ScreenPixelHeight) / (2 * ScreenPixelHeight)), height};
}

ScreenPlacement placeScreen(int windowWidth, int windowHeight) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  ScreenPlacement placement;
  const int whole = largestWholeScale(windowWidth, windowHeight);
  const ScreenSize filled = filledSize(windowWidth, windowHeight);
  // Comparing the width alone is enough, because the height follows from the shape: 1280x900 and
  // 1300x800 both fill to 1280 wide and so take scale 2, while 1366x768 fills to 1229 and falls to
  // the next branch.
  if (whole > 0 && filled.width == ScreenPixelWidth * whole) {
    placement.scale = whole;
    placement.width = ScreenPixelWidth * whole;
    placement.height = ScreenPixelHeight * whole;
  } else if (whole > 0) {
    placement.scale = 0;
    placement.width = filled.width;
    placement.height = filled.height;
  } else {
    // Shrunk: the screen's shape rounded down, as it always was.
    placement.scale = 0;
    // In a 600x300 window the height decides, and the screen is 480x300.
    if (windowWidth * ScreenPixelHeight <= windowHeight * ScreenPixelWidth) {
      placement.width = windowWidth;
      placement.height = windowWidth * ScreenPixelHeight / ScreenPixelWidth;
    } else {
      placement.height = windowHeight;
      placement.width = windowHeight * ScreenPixelWidth / ScreenPixelHeight;
    }
  }
  // An odd leftover pixel goes to the right or bottom: 1229 in 1366 leaves 137, 68 of them on the
  // left.
  placement.left = (windowWidth - placement.width) / 2;
  placement.top = (windowHeight - placement.height) / 2;
  return placement;
}

PixelArea areaOfCells(const ScreenPlacement& placement, const CellArea& cells) {
  // Window pixel x shows the screen's pixels from x * 640 / width to
  // (x + 1) * 640 / width; at a whole scale that is one pixel exactly.
  const int firstX = (cells.left - 1) * GlyphWidth * placement.width / ScreenPixelWidth;
  // Starts round down and ends round up, so that no partly covered pixel is missed. At width 1229,
  // column 1 ends at 15.36 and takes pixels 0 to 15; column 2 starts at 15 and shares that one.
  const int endX = (cells.right * GlyphWidth * placement.width + ScreenPixelWidth - 1) / ScreenPixelWidth;
  const int firstY = (cells.top - 1) * GlyphHeight * placement.height / ScreenPixelHeight;
  const int endY = (cells.bottom * GlyphHeight * placement.height + ScreenPixelHeight - 1) / ScreenPixelHeight;
  return {placement.left + firstX, placement.top + firstY, endX - firstX, endY - firstY};
}

int steppedScale(int current, int step, int largest) {
  if (current == 0 && step < 0) return 0;
  // The upper bound is raised to 1 because clamp needs its bounds in order. A current scale above
  // largest comes down to it even without a step.
  return std::clamp(current + step, 1, std::max(largest, 1));
}
