// SPDX-License-Identifier: MIT
#include "web/pixel_screen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "screen/text_palette.h"

namespace {

// Packs the pixel at x, y (both from 0) as 0xRRGGBB, the form paletteRgb gives, so that the two
// compare directly. The alpha byte is checked on each read, since it has no place in the result.
std::uint32_t rgbAt(const PixelScreen& screen, int x, int y) {
  const std::uint8_t* p = screen.pixels() + (y * ScreenPixelWidth + x) * 4;
  EXPECT_EQ(p[3], 0xFF);
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

TEST(PixelScreen, PaintsAllOnceThenOnlyTheCellsThatChanged) {
  PixelScreen screen;
  ShownScreen shown;
  const PixelArea first = screen.paint(shown);
  EXPECT_EQ(first.width * first.height, ScreenPixelWidth * ScreenPixelHeight);
  EXPECT_EQ(screen.paint(shown).width, 0);

  // The cells count from 0, the cursor's row and column from 1. The changed cells stand at columns
  // 5 and 9 and rows 2 and 4, so the one rectangle around both is 5 cells wide and 3 high: 40 by
  // 48 pixels from (40, 32).
  shown.cells.cells[2][5] = Cell{'A', TextColour{LightGrey, Black}};
  shown.cells.cells[4][9] = Cell{' ', TextColour{Black, LightGrey}};
  const PixelArea changed = screen.paint(shown);
  EXPECT_EQ(changed.x, 5 * 8);
  EXPECT_EQ(changed.y, 2 * 16);
  EXPECT_EQ(changed.width, 5 * 8);
  EXPECT_EQ(changed.height, 3 * 16);
  // Every pixel of the glyph as the font has it, in the palette's colours.
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit of a glyph's line is its leftmost pixel.
      const bool lit = (FontGlyphs['A'][line] & (0x80u >> x)) != 0;
      EXPECT_EQ(rgbAt(screen, 40 + x, 32 + line), lit ? 0xAAAAAAu : 0u);
    }
  }
  // A blank lights no pixel, so a point inside its cell shows the background.
  EXPECT_EQ(rgbAt(screen, 9 * 8 + 3, 4 * 16 + 7), paletteRgb(LightGrey));
}

TEST(PixelScreen, TheCursorIsAnUnderlineOverTheTwoBottomLines) {
  PixelScreen screen;
  ShownScreen shown;
  screen.paint(shown);
  shown.cursorRow = 1;
  shown.cursorColumn = 7;
  const PixelArea changed = screen.paint(shown);
  EXPECT_EQ(changed.x, 48);
  EXPECT_EQ(changed.width, 8);
  EXPECT_EQ(changed.height, 16);
  for (int line = 0; line < 16; ++line) {
    EXPECT_EQ(rgbAt(screen, 48, line), line >= 14 ? 0xAAAAAAu : 0u) << line;
  }
  // Row 0 hides the cursor whatever its column, so the cell it left must be painted again without
  // the underline.
  shown.cursorRow = 0;
  EXPECT_EQ(screen.paint(shown).width, 8);  // its cell painted back
  EXPECT_EQ(rgbAt(screen, 48, 15), 0u);
}

// Every byte of the canvas, cells that look black included (the painter
// never paints those): red, green and blue of the font's pixel in the
// cell's colours, and an opaque alpha.
TEST(PixelScreen, EveryByteOfTheCanvasIsTheFontsPixelInRgbaAndOpaque) {
  PixelScreen screen;
  ShownScreen shown;
  for (int row = 0; row < ScreenRows; ++row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      // The divisors 7 and 3 make the two colours change at different cells: cell 100 gets
      // character 100, foreground 14 and background 1. Some cells, such as the first, have both
      // colours alike.
      const int n = row * ScreenColumns + column;
      shown.cells.cells[row][column] =
          Cell{static_cast<unsigned char>(n % 256),
               TextColour{static_cast<unsigned char>(n / 7 % 16), static_cast<unsigned char>(n / 3 % 16)}};
    }
  }
  shown.cursorRow = 9;
  shown.cursorColumn = 33;
  // The second pass paints over a canvas already filled, so a pixel left from the first pass, the
  // old underline's included, would show.
  for (int pass = 0; pass < 2; ++pass) {
    screen.paint(shown);
    for (int y = 0; y < ScreenPixelHeight; ++y) {
      for (int x = 0; x < ScreenPixelWidth; ++x) {
        const Cell& cell = shown.cells.cells[y / GlyphHeight][x / GlyphWidth];
        const bool cursor = y / GlyphHeight + 1 == shown.cursorRow && x / GlyphWidth + 1 == shown.cursorColumn;
        const bool lit = (glyphLine(cell.character, y % GlyphHeight, cursor) & (0x80u >> (x % GlyphWidth))) != 0;
        const std::uint32_t rgb = paletteRgb(lit ? cell.colour.foreground : cell.colour.background);
        const std::uint8_t* p = screen.pixels() + (y * ScreenPixelWidth + x) * 4;
        // ASSERT ends the test at the first wrong byte, where EXPECT could report each of the
        // canvas's 1,024,000.
        ASSERT_EQ(p[0], rgb >> 16) << x << "," << y;
        ASSERT_EQ(p[1], (rgb >> 8) & 0xFF) << x << "," << y;
        ASSERT_EQ(p[2], rgb & 0xFF) << x << "," << y;
        ASSERT_EQ(p[3], 0xFF) << x << "," << y;
      }
    }
    // Then the cursor moved, and each cell's colours swapped.
    shown.cursorRow = 25;
    // The last cell of the screen, so the underline reaches the canvas's last pixel.
    shown.cursorColumn = 80;
    for (auto& cells : shown.cells.cells) {
      for (Cell& cell : cells) cell.colour = TextColour{cell.colour.background, cell.colour.foreground};
    }
  }
}

}  // namespace
