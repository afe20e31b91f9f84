// SPDX-License-Identifier: MIT
#include "web/pixel_screen.h"

#include <algorithm>

#include "screen/text_palette.h"

ChangedArea PixelScreen::paint(const ShownScreen& shown) {
  int top = ScreenRows, bottom = -1, left = ScreenColumns, right = -1;
  for (int row = 0; row < ScreenRows; ++row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      const PaintedCell cell{shown.cells.cells[row][column],
                             shown.cursorRow == row + 1 && shown.cursorColumn == column + 1, true};
      if (cell == painted_[row][column]) continue;
      paintCell(row, column, cell);
      painted_[row][column] = cell;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  if (bottom < 0) return {};
  return {left * GlyphWidth, top * GlyphHeight, (right - left + 1) * GlyphWidth, (bottom - top + 1) * GlyphHeight};
}

void PixelScreen::paintCell(int row, int column, const PaintedCell& cell) {
  const std::uint32_t foreground = paletteRgb(cell.cell.colour.foreground);
  const std::uint32_t background = paletteRgb(cell.cell.colour.background);
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = glyphLine(cell.cell.character, line, cell.cursor);
    std::uint8_t* out = pixels_.data() + ((row * GlyphHeight + line) * ScreenPixelWidth + column * GlyphWidth) * 4;
    for (int x = 0; x < GlyphWidth; ++x, out += 4) {
      const std::uint32_t rgb = (bits & (0x80u >> x)) != 0 ? foreground : background;
      out[0] = static_cast<std::uint8_t>(rgb >> 16);
      out[1] = static_cast<std::uint8_t>(rgb >> 8);
      out[2] = static_cast<std::uint8_t>(rgb);
      out[3] = 0xFF;
    }
  }
}
