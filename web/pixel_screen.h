// SPDX-License-Identifier: MIT
#pragma once
// The 640x400 pixels of the page's canvas, painted by the desktop core's
// screen painter (desktop/screen_painter.h) from the compiled-in font and the
// text palette, as RGBA bytes that the page puts into its canvas as they
// are. Only the cells whose look changed since the last paint are painted
// again, and the rectangle around them is what the page must put.

#include <array>
#include <cstdint>

#include "desktop/memory_target.h"
#include "desktop/screen_painter.h"
#include "screen/screen_pixels.h"
#include "web/page_console.h"

class PixelScreen {
 public:
  PixelScreen();
  PixelScreen(const PixelScreen&) = delete;
  PixelScreen& operator=(const PixelScreen&) = delete;

  // Paints every cell whose look differs from what was painted before (all
  // of the canvas the first time) and returns the pixels that changed:
  // empty (width 0) when none did.
  PixelArea paint(const ShownScreen& shown);

  const std::uint8_t* pixels() const { return pixels_.data(); }

 private:
  std::array<std::uint8_t, ScreenPixelWidth * ScreenPixelHeight * 4> pixels_{};
  MemoryTarget target_;
  ScreenPainter painter_;
};
