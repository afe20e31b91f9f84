// SPDX-License-Identifier: MIT
// The report box as a desktop face shows it: its scale over the calendar's
// window, its size, the cell under a click, and every pixel of it painted.

#include "desktop/report_box_look.h"

#include <gtest/gtest.h>

#include <vector>

#include "desktop/memory_target.h"
#include "screen/font_8x16.h"
#include "screen/text_palette.h"

namespace {

// A box of 40 x 6 cells: 320 x 96 pixels at scale 1.
ReportLayout boxOfCells(int columns, int rows) {
  ReportLayout layout;
  layout.columns = columns;
  layout.rows = rows;
  return layout;
}

TEST(ReportBoxLook, TheBoxTakesTheScaleOfTheCalendarsWindowAsFarAsTheScreenHoldsIt) {
  struct Case {
    PixelArea owner, usable;
    int scale;
  };
  const PixelArea large{0, 0, 4096, 4096};
  for (const Case& c : {
           Case{{0, 0, 0, 0}, large, 1},
           Case{{0, 0, 320, 200}, large, 1},
           Case{{0, 0, 640, 400}, large, 1},
           Case{{0, 0, 1279, 1000}, large, 1},
           Case{{0, 0, 1280, 800}, large, 2},
           Case{{0, 0, 1920, 1080}, large, 2},
           Case{{0, 0, 2560, 1600}, large, 4},
           // A window far larger than the screen: the box stays on it.
           Case{{0, 0, 32767, 32767}, {0, 0, 1024, 768}, 3},
           Case{{0, 0, 32767, 32767}, {0, 0, 959, 768}, 2},
           // A screen smaller than the box at 1 still gets it at 1.
           Case{{0, 0, 2560, 1600}, {0, 0, 200, 50}, 1},
       }) {
    EXPECT_EQ(reportBoxScale(boxOfCells(40, 6), c.owner, c.usable), c.scale)
        << c.owner.width << "x" << c.owner.height << " on " << c.usable.width << "x" << c.usable.height;
  }
}

TEST(ReportBoxLook, AClickFindsTheCellUnderItAtEveryScale) {
  struct Case {
    int x, y, scale;
    BoxCell cell;
  };
  for (const Case& c : {Case{0, 0, 1, {0, 0}}, Case{7, 15, 1, {0, 0}}, Case{8, 16, 1, {1, 1}}, Case{23, 47, 3, {0, 0}},
                        Case{24, 48, 3, {1, 1}}, Case{100, 100, 2, {6, 3}}}) {
    EXPECT_EQ(reportBoxCellAt(c.x, c.y, c.scale), c.cell) << c.x << "," << c.y << " at " << c.scale;
  }
}

// Every pixel of the box: the layout's character in the dialogue's colours
// for its cell, each glyph pixel a block of scale x scale.
void expectBoxPainted(const std::vector<unsigned char>& pixels, const ReportDialog& dialog, int scale,
                      const PixelFormat& format) {
  const ReportLayout& layout = dialog.layout();
  const PixelArea size = reportBoxArea(layout, scale);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const int row = y / (GlyphHeight * scale), column = x / (GlyphWidth * scale);
      const TextColour colour = dialog.colourAt(row, column);
      const unsigned bits = glyphLine(layout.characters[row][column], y / scale % GlyphHeight, false);
      const bool lit = (bits & (0x80u >> (x / scale % GlyphWidth))) != 0;
      const std::uint32_t pixel =
          pixelStoredAt(&pixels[(static_cast<std::size_t>(y) * size.width + x) * 4], format.bytesPerPixel);
      ASSERT_EQ(rgbOf(format, pixel), paletteRgb(lit ? colour.foreground : colour.background)) << x << "," << y;
    }
  }
}

TEST(ReportBoxLook, TheWholeBoxIsPaintedAsTheDialogueHasItFocusIncluded) {
  constexpr PixelFormat Format{4, 0xFF0000, 0x00FF00, 0x0000FF};
  ReportDialog dialog;
  dialog.start(ReportRequest("Question", "Print the year?\nIt is long.", ReportButtons::YesNo));
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const PixelArea size = reportBoxArea(dialog.layout(), scale);
    ASSERT_EQ(size, (PixelArea{0, 0, dialog.layout().columns * 8 * scale, dialog.layout().rows * 16 * scale}));
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size.width) * size.height * 4, 0x5A);
    MemoryTarget target(pixels.data(), size.width, size.height, Format);
    paintReportBox(target, dialog, scale);
    EXPECT_EQ(target.takePut(), size);
    expectBoxPainted(pixels, dialog, scale, Format);
    // The focus moves to the other button: its look changes, and so do the pixels.
    const std::vector<unsigned char> before = pixels;
    ASSERT_TRUE(dialog.keyPressed(ReportKey::Tab, false).focusMoved);
    paintReportBox(target, dialog, scale);
    EXPECT_NE(pixels, before);
    expectBoxPainted(pixels, dialog, scale, Format);
  }
}

}  // namespace
