// SPDX-License-Identifier: MIT
#pragma once
// The 640x400 pixels of the page's canvas, painted from the compiled-in font
// and the text palette (screen/text_palette.h), as RGBA bytes that the page
// puts into its canvas as they are. Only the cells that changed since the
// last paint are painted again, and the rectangle around them is what the
// page must put.

#include <array>
#include <cstdint>

#include "screen/font_8x16.h"
#include "screen/screen_pixels.h"
#include "web/page_console.h"

// Pixels of the canvas that changed: x, y, width, height; empty when nothing did.
struct ChangedArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class PixelScreen {
 public:
  // Paints every cell that differs from what was painted before (all of
  // them the first time).
  ChangedArea paint(const ShownScreen& shown);

  const std::uint8_t* pixels() const { return pixels_.data(); }

 private:
  struct PaintedCell {
    Cell cell;
    bool cursor = false;
    bool painted = false;
    friend bool operator==(const PaintedCell&, const PaintedCell&) = default;
  };

  void paintCell(int row, int column, const PaintedCell& cell);

  std::array<std::uint8_t, ScreenPixelWidth * ScreenPixelHeight * 4> pixels_{};
  std::array<std::array<PaintedCell, ScreenColumns>, ScreenRows> painted_{};
};
