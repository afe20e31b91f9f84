// SPDX-License-Identifier: MIT
#include "desktop/report_box_look.h"

#include <algorithm>

#include "desktop/glyph_painting.h"
#include "screen/font_8x16.h"

int reportBoxScale(const ReportLayout& layout, PixelArea owner, PixelArea usable) {
  const PixelArea unscaled = reportBoxArea(layout, 1);
  // An empty layout would make the divisions below divide by zero.
  if (unscaled.width <= 0 || unscaled.height <= 0) return 1;
  // The tighter direction decides. This is 0 when the box does not fit even unscaled, and the
  // outer max then still gives 1.
  const int fitting = std::min(usable.width / unscaled.width, usable.height / unscaled.height);
  return std::max(1, std::min(largestWholeScale(owner.width, owner.height), fitting));
}

PixelArea reportBoxArea(const ReportLayout& layout, int scale) {
  return {0, 0, layout.columns * GlyphWidth * scale, layout.rows * GlyphHeight * scale};
}

BoxCell reportBoxCellAt(int x, int y, int scale) { return {x / (GlyphWidth * scale), y / (GlyphHeight * scale)}; }

void paintReportBox(PixelTarget& target, const ReportDialog& dialog, int scale) {
  const ReportLayout& layout = dialog.layout();
  const int cellWidth = GlyphWidth * scale;
  const int cellHeight = GlyphHeight * scale;
  for (int row = 0; row < layout.rows; ++row) {
    // Each row gets a strip of its own, since a strip is good only until the next call; it must be
    // painted and put before the loop asks for another. Glyph positions stay in window
    // coordinates, so the row's offset is passed both here and to paintGlyph.
    const PixelBuffer strip = target.strip(0, row * cellHeight, layout.columns * cellWidth, cellHeight);
    for (int column = 0; column < layout.columns; ++column) {
      paintGlyph(strip, column * cellWidth, row * cellHeight, layout.characters[row][column],
                 dialog.colourAt(row, column), false, scale);
    }
    target.put();
  }
}
