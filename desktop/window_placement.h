// SPDX-License-Identifier: MIT
#pragma once
// Where a window goes when the program gives it a new size: plain
// arithmetic over rectangles in screen coordinates, no window library.
//
// A window's inside is the part the program draws; a window manager may put
// a frame around it (a title bar on top, borders), given by its extents on
// each side. What must stay on the display is the whole framed window.

#include <optional>

#include "desktop/screen_placement.h"

// A rectangle of the screen, in pixels from its top left corner.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How far a window manager's frame reaches out of the window's inside, in
// pixels on each side; all 0 where nobody frames windows.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The inside of a window of width x height centred over `over` (the inside of
// another window, or of the same one at its old size), then moved only as far
// as needed to keep its frame inside `usable` (the display's usable area).
// A framed window larger than `usable` has its frame's top left corner at
// usable's, so that the title bar stays reachable. Without `usable` it is
// centred and not moved.
ScreenRect centredInside(const ScreenRect& over, int width, int height, const FrameExtents& frame,
                         const std::optional<ScreenRect>& usable);

// The largest whole scale of 640x400 whose window, with `frame` around it,
// fits into `usable`; at least 1, however small `usable` is.
int largestScaleInside(const ScreenRect& usable, const FrameExtents& frame);

// The largest inside of a window that, with `frame` around it, fits into
// `usable`.
ScreenSize roomInside(const ScreenRect& usable, const FrameExtents& frame);

// The scale a window opens at: the largest whole scale up to `requested`
// whose window, with `frame` around it, fits `usable`; at least 1.
int fittingScale(int requested, const ScreenRect& usable, const FrameExtents& frame);

// The inside of a window that shows the screen at `scale`, centred on
// `usable` (over its edges where it is larger).
ScreenRect centredWindow(const ScreenRect& usable, int scale);

// Steps of a window's size that grow and shrink it about its centre, kept on
// the display as centredInside does. A step back to the size the window had
// before the previous step, with the window still where that step left it,
// puts it back where it was before that step, even where the step had to
// move it to keep it on the display: Ctrl+Plus then Ctrl+Minus undo each
// other.
class SizeSteps {
 public:
  // The inside the window at `current` takes for the new size.
  ScreenRect step(const ScreenRect& current, int width, int height, const FrameExtents& frame,
                  const std::optional<ScreenRect>& usable);

 private:
  std::optional<ScreenRect> before_;  // the inside before the previous step
  std::optional<ScreenRect> after_;   // where the previous step put it
};
