// SPDX-License-Identifier: MIT
#pragma once
// Pixels painted in the program's memory, put into a window with XPutImage:
// the request carries the pixels themselves, and nothing waits for the
// server to answer. A change is put as small as it is: a typed key is the
// row of the two cells it changed (16x16 pixels at scale 1), the blink one
// cell, a new month its rows of text; blank rows are never sent, the server
// clears them to the windows' black.
//
// One strip of memory serves every put, as large as the largest put so far
// (a row of the screen at the window's scale, or the area of a shrunk
// screen that changed): the program never keeps a copy of a whole frame.

#include <vector>

#include "desktop/pixel_buffer.h"
#include "desktop/pixel_target.h"
#include "x11/x11_display.h"

class X11Canvas final : public PixelTarget {
 public:
  X11Canvas(const X11Display& x, Window window);
  X11Canvas(const X11Canvas&) = delete;
  X11Canvas& operator=(const X11Canvas&) = delete;

  // Memory for the window's rectangle at (left, top) of width x height, to
  // be painted and then put; good until the next call.
  PixelBuffer strip(int left, int top, int width, int height) override;
  // Puts the strip into the window. The request goes out with the next
  // flush of the connection.
  void put() override;
  // Clears the whole window to black at once (no exposures): after a
  // resize, what was put at the old size may stand where the new size has
  // margins.
  void clear() override;

 private:
  const X11Display& x_;
  Window window_;
  GC gc_;
  std::vector<unsigned char> bytes_;
  PixelBuffer strip_;
};
