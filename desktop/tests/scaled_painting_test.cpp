// SPDX-License-Identifier: MIT
// Glyphs painted at whole scales and the screen shrunk below 640x400, into
// pixels in memory: no display needed.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "desktop/glyph_painting.h"
#include "desktop/shrunk_screen.h"
#include "screen/font_8x16.h"

namespace {

constexpr PixelFormat Rgb888{4, 0xFF0000, 0x00FF00, 0x0000FF};
constexpr PixelFormat Packed24{3, 0xFF0000, 0x00FF00, 0x0000FF};
constexpr PixelFormat Rgb565{2, 0xF800, 0x07E0, 0x001F};
constexpr PixelFormat Rgb101010{4, 0x3FF00000, 0x000FFC00, 0x000003FF};

// A window's pixels held in memory, from its top left corner.
struct Pixels {
  std::vector<unsigned char> bytes;
  PixelBuffer buffer;

  Pixels(int width, int height, const PixelFormat& format)
      : bytes(static_cast<std::size_t>(width) * height * format.bytesPerPixel) {
    buffer = PixelBuffer{bytes.data(), 0, 0, width, height, width * format.bytesPerPixel, format};
  }
  void fill(std::uint32_t pixel) {
    for (int y = 0; y < buffer.height; ++y) {
      for (int x = 0; x < buffer.width; ++x) putPixel(buffer.at(x, y), buffer.format.bytesPerPixel, pixel);
    }
  }
  std::uint32_t pixel(int x, int y) const { return pixelStoredAt(buffer.at(x, y), buffer.format.bytesPerPixel); }
  // The pixel as 0xRRGGBB.
  std::uint32_t rgb(int x, int y) const { return rgbOf(buffer.format, pixel(x, y)); }
};

TEST(PixelFormats, PaletteColoursKeepTheirChannelsAsFarAsTheMasksHoldThem) {
  EXPECT_EQ(pixelOf(Rgb888, 0xAAAAAA), 0xAAAAAAu);
  EXPECT_EQ(pixelOf(Rgb888, 0), 0u);
  EXPECT_EQ(pixelOf(Rgb565, 0xFFFFFF), 0xFFFFu);
  EXPECT_EQ(pixelOf(Rgb565, 0xAAAAAA), (21u << 11) | (42u << 5) | 21u);  // 170 * 31 / 255 = 20.7
  EXPECT_EQ(pixelOf(Rgb101010, 0xFF0000), 0x3FF00000u);
  // An alpha channel is opaque in every pixel, and no colour's.
  constexpr PixelFormat Rgba{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
  EXPECT_EQ(pixelOf(Rgba, 0), 0xFF000000u);
  EXPECT_EQ(pixelOf(Rgba, 0x5555FF), 0xFFFF5555u);
  EXPECT_EQ(rgbOf(Rgba, 0xFFFF5555u), 0x5555FFu);
  for (unsigned char colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(rgbOf(Rgb888, pixelOf(Rgb888, paletteRgb(colour))), paletteRgb(colour)) << int{colour};
    EXPECT_EQ(rgbOf(Rgb101010, pixelOf(Rgb101010, paletteRgb(colour))), paletteRgb(colour)) << int{colour};
  }
}

TEST(ScaledPainting, EveryGlyphPixelIsAWholeBlockAndNothingAroundIsTouched) {
  constexpr int Left = 5, Top = 7;
  const TextColour colour{LightGrey, Black};
  for (const PixelFormat& format : {Rgb888, Packed24, Rgb565, Rgb101010}) {
    for (const int scale : {1, 2, 3, 8}) {
      for (const bool withCursor : {false, true}) {
        SCOPED_TRACE(testing::Message() << format.bytesPerPixel << " bytes a pixel, scale " << scale
                                        << (withCursor ? " with the cursor" : ""));
        const int width = Left + GlyphWidth * scale + 3;
        const int height = Top + GlyphHeight * scale + 3;
        Pixels pixels(width, height, format);
        const std::uint32_t untouched = pixelOf(format, 0x123456);
        pixels.fill(untouched);
        const unsigned char code = 'g';  // a descender reaches the lines of the cursor
        paintGlyph(pixels.buffer, Left, Top, code, colour, withCursor, scale);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            const int glyphX = (x - Left) / scale, glyphY = (y - Top) / scale;
            const bool inside = x >= Left && y >= Top && glyphX < GlyphWidth && glyphY < GlyphHeight;
            if (!inside) {
              ASSERT_EQ(pixels.pixel(x, y), untouched) << x << "," << y;
              continue;
            }
            const bool cursorLine = withCursor && glyphY >= GlyphHeight - 2;
            const bool lit = cursorLine || (FontGlyphs[code][glyphY] & (0x80u >> glyphX)) != 0;
            ASSERT_EQ(pixels.pixel(x, y), pixelOf(format, paletteRgb(lit ? LightGrey : Black))) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(ScaledPainting, AGlyphThatDoesNotFitIsLeftOut) {
  Pixels pixels(20, 40, Rgb888);
  pixels.fill(0x123456);
  paintGlyph(pixels.buffer, 0, 0, 219, TextColour{}, false, 3);  // 24 wide
  paintGlyph(pixels.buffer, 13, 0, 219, TextColour{}, false, 1);
  paintGlyph(pixels.buffer, -1, 0, 219, TextColour{}, false, 1);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(pixels.pixel(x, y), 0x123456u) << x << "," << y;
  }
}

// A buffer that holds a strip of the window is painted in the window's own
// coordinates: a glyph lands where it would in the whole window.
TEST(ScaledPainting, ABufferOfPartOfTheWindowTakesWindowCoordinates) {
  Pixels whole(64, 48, Rgb888);
  whole.fill(0);
  paintGlyph(whole.buffer, 16, 16, 'A', TextColour{}, true, 2);
  Pixels strip(32, 32, Rgb888);
  strip.buffer.left = 16;
  strip.buffer.top = 16;
  paintGlyph(strip.buffer, 16, 16, 'A', TextColour{}, true, 2);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(strip.pixel(16 + x, 16 + y), whole.pixel(16 + x, 16 + y)) << x << "," << y;
  }
}

// The screen's pixel at (x, y) of 640x400 as 0xRRGGBB, for a screen whose
// first row holds `text`, light grey on black.
std::uint32_t screenPixel(std::string_view text, int x, int y) {
  const int column = x / GlyphWidth;
  if (y >= GlyphHeight || column >= static_cast<int>(text.size())) return 0;
  const auto code = static_cast<unsigned char>(text[column]);
  return (FontGlyphs[code][y] & (0x80u >> (x % GlyphWidth))) != 0 ? 0xAAAAAAu : 0u;
}

TEST(ShrunkScreen, HalfSizeAveragesEachTwoByTwoBlock) {
  constexpr std::string_view Text = "year? 2024 Mo Tu We";
  ShrunkScreen shrunk;
  shrunk.clear();
  for (int i = 0; i < static_cast<int>(Text.size()); ++i) {
    shrunk.paintCell(1, i + 1, Cell{static_cast<unsigned char>(Text[i]), TextColour{}}, false);
  }
  Pixels pixels(320, 200, Rgb888);
  const ScreenPlacement half = placeScreen(320, 200);
  shrunk.show(pixels.buffer, half, PixelArea{0, 0, 320, 200});
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      int lit = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) lit += screenPixel(Text, 2 * x + dx, 2 * y + dy) != 0 ? 1 : 0;
      }
      const std::uint32_t grey = (0xAA * lit + 2) / 4;  // rounded to nearest
      ASSERT_EQ(pixels.rgb(x, y), grey * 0x010101u) << x << "," << y;
    }
  }
}

TEST(ShrunkScreen, AnyFractionKeepsAnEvenColourEvenAndWritesOnlyTheAreaAsked) {
  ShrunkScreen shrunk;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) shrunk.paintCell(row, column, Cell{219, {}}, false);
  }
  for (const auto& [width, height] : {std::pair{300, 200}, std::pair{400, 216}, std::pair{639, 399}, std::pair{7, 5}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pixels pixels(width, height, Rgb888);
    pixels.fill(0x123456);
    const ScreenPlacement placement = placeScreen(width, height);
    const PixelArea area{placement.left + 1, placement.top + 1, placement.width - 2, placement.height - 2};
    shrunk.show(pixels.buffer, placement, area);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inArea = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        ASSERT_EQ(pixels.rgb(x, y), inArea ? 0xAAAAAAu : 0x123456u) << x << "," << y;
      }
    }
  }
}

}  // namespace
