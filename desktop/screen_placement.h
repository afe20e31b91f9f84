// SPDX-License-Identifier: MIT
#pragma once
// Where the 640x400 text screen stands in a window of any size: at the
// largest whole scale that fits, centred, or, when not even 640x400 fits,
// shrunk to fit with its aspect kept. Plain arithmetic, no window library.

#include "screen/screen_pixels.h"

struct ScreenPlacement {
  int scale = 1;  // window pixels along each screen pixel; 0 when shrunk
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

ScreenPlacement placeScreen(int windowWidth, int windowHeight);

// The window pixels that show anything of these cells: at a whole scale
// exactly theirs, shrunk every pixel that takes a share of them.
PixelArea areaOfCells(const ScreenPlacement& placement, const CellArea& cells);

// The whole scale that `step` (+1, -1, or 0 to take `current` as it is)
// leads to from `current`, kept from 1 to `largest` (taken as 1 when it is
// 0). A window smaller than 640x400 (`current` 0) grows to scale 1 for a
// step up and stays as it is for a step down: then the result is 0.
int steppedScale(int current, int step, int largest);
