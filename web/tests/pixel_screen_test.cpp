// SPDX-License-Identifier: MIT
#include "web/pixel_screen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "screen/text_palette.h"

namespace {

std::uint32_t rgbAt(const PixelScreen& screen, int x, int y) {
  const std::uint8_t* p = screen.pixels() + (y * ScreenPixelWidth + x) * 4;
  EXPECT_EQ(p[3], 0xFF);
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

TEST(PixelScreen, PaintsAllOnceThenOnlyTheCellsThatChanged) {
  PixelScreen screen;
  ShownScreen shown;
  const ChangedArea first = screen.paint(shown);
  EXPECT_EQ(first.width * first.height, ScreenPixelWidth * ScreenPixelHeight);
  EXPECT_EQ(screen.paint(shown).width, 0);

  shown.cells.cells[2][5] = Cell{'A', TextColour{LightGrey, Black}};
  shown.cells.cells[4][9] = Cell{' ', TextColour{Black, LightGrey}};
  const ChangedArea changed = screen.paint(shown);
  EXPECT_EQ(changed.x, 5 * 8);
  EXPECT_EQ(changed.y, 2 * 16);
  EXPECT_EQ(changed.width, 5 * 8);
  EXPECT_EQ(changed.height, 3 * 16);
  // Every pixel of the glyph as the font has it, in the palette's colours.
  for (int line = 0; line < 16; ++line) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = (FontGlyphs['A'][line] & (0x80u >> x)) != 0;
      EXPECT_EQ(rgbAt(screen, 40 + x, 32 + line), lit ? 0xAAAAAAu : 0u);
    }
  }
  EXPECT_EQ(rgbAt(screen, 9 * 8 + 3, 4 * 16 + 7), paletteRgb(LightGrey));
}

TEST(PixelScreen, TheCursorIsAnUnderlineOverTheTwoBottomLines) {
  PixelScreen screen;
  ShownScreen shown;
  screen.paint(shown);
  shown.cursorRow = 1;
  shown.cursorColumn = 7;
  const ChangedArea changed = screen.paint(shown);
  EXPECT_EQ(changed.x, 48);
  EXPECT_EQ(changed.width, 8);
  EXPECT_EQ(changed.height, 16);
  for (int line = 0; line < 16; ++line) {
    EXPECT_EQ(rgbAt(screen, 48, line), line >= 14 ? 0xAAAAAAu : 0u) << line;
  }
  shown.cursorRow = 0;
  EXPECT_EQ(screen.paint(shown).width, 8);  // its cell painted back
  EXPECT_EQ(rgbAt(screen, 48, 15), 0u);
}

}  // namespace
