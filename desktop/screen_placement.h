// SPDX-License-Identifier: MIT
#pragma once
// Where the 640x400 text screen stands in a window of any size, centred on
// black: at a whole scale where the window is that scale's size in one
// direction at least and no whole scale larger fits; filled between whole
// scales (as large as the window holds with the screen's 8:5 shape, square
// pixels) wherever else it is 640x400 or larger; shrunk to fit with its shape
// kept below that. Plain arithmetic, no window library.

#include "screen/screen_pixels.h"

struct ScreenPlacement {
  // Window pixels along each screen pixel, a whole number; 0 when the
  // screen is filled between whole scales or shrunk (width and height say
  // how large it is then).
  int scale = 1;
  int left = 0;   // where the screen's top left corner stands in the window
  int top = 0;
  int width = 640;  // what the screen covers of the window, in its pixels
  int height = 400;
  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;
};

// Cells of the screen from `top` to `bottom` and from `left` to `right`,
// rows and columns counted from 1.
struct CellArea {
  int top = 1;
  int bottom = ScreenRows;
  int left = 1;
  int right = ScreenColumns;
};

// An area of a window in its pixels.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The largest whole N for which N times 640x400 fits into width x height;
// 0 when not even 640x400 fits.
int largestWholeScale(int width, int height);

// The size of the screen's 8:5 shape as large as it fits into width x
// height: one side the area's, the other rounded to the nearest pixel
// (halves up), so that 1366x768 holds 1229x768.
struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};
ScreenSize filledSize(int width, int height);

ScreenPlacement placeScreen(int windowWidth, int windowHeight);

// The window pixels that show anything of these cells: at a whole scale
// exactly theirs, filled or shrunk every pixel that takes a share of them
// (cells side by side share at most one column or row of pixels).
PixelArea areaOfCells(const ScreenPlacement& placement, const CellArea& cells);

// The whole scale that `step` (+1, -1, or 0 to take `current` as it is)
// leads to from `current`, kept from 1 to `largest` (taken as 1 when it is
// 0). A window smaller than 640x400 (`current` 0) grows to scale 1 for a
// step up and stays as it is for a step down: then the result is 0.
int steppedScale(int current, int step, int largest);
