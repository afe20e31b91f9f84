// SPDX-License-Identifier: MIT
// Glyphs painted at whole scales and the screen shrunk below 640x400, into
// pixels in memory: no display needed.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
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

// Filled between whole scales, each window pixel that lies within one screen
// pixel is that pixel's colour exactly, and only a pixel that two screen
// pixels share (at most one between any two, across and down) mixes them,
// each by the area it covers: glyphs stay sharp, whatever the scale. The
// window's pixels are checked against the screen's own (a row of text in
// every row, white on blue and yellow on black), with the shares counted
// here in whole units.
TEST(ShrunkScreen, FilledBetweenWholeScalesEveryPixelIsItsScreenPixelsColourButTheSharedOnes) {
  constexpr std::string_view Text = "year? 2024 \xdb\xdb Mo Tu We Th Fr SA SU |/-\\ WWW mmm ###";
  std::vector<unsigned char> colours(static_cast<std::size_t>(ScreenPixelWidth) * ScreenPixelHeight);
  ShrunkScreen framed;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const auto code = static_cast<unsigned char>(Text[static_cast<std::size_t>(column + row) % Text.size()]);
      // White on blue, yellow on black.
      const TextColour colour = row % 2 == 0 ? TextColour{15, 1} : TextColour{14, Black};
      const bool cursor = row == 7 && column == 9;
      framed.paintCell(row, column, Cell{code, colour}, cursor);
      for (int y = 0; y < GlyphHeight; ++y) {
        for (int x = 0; x < GlyphWidth; ++x) {
          const bool lit = (cursor && y >= GlyphHeight - 2) || (glyphLine(code, y, false) & (0x80u >> x)) != 0;
          colours[static_cast<std::size_t>((row - 1) * GlyphHeight + y) * ScreenPixelWidth +
                  static_cast<std::size_t>((column - 1) * GlyphWidth + x)] = lit ? colour.foreground : colour.background;
        }
      }
    }
  }
  // The screen pixels that window pixel `at` covers along an axis of
  // `shown` window pixels for `size` screen pixels, each with its share in
  // units of 1/shown of a screen pixel.
  const auto shares = [](int at, int shown, int size) {
    std::vector<std::pair<int, int>> found;
    const int start = at * size, end = start + size;
    for (int i = start / shown; i * shown < end; ++i) {
      found.emplace_back(i, std::min(end, (i + 1) * shown) - std::max(start, i * shown));
    }
    return found;
  };
  for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{700, 450}, std::pair{1281, 801}}) {
    const ScreenPlacement placement = placeScreen(width, height);
    SCOPED_TRACE(testing::Message() << width << "x" << height << ": " << placement.width << "x" << placement.height);
    ASSERT_EQ(placement.scale, 0);
    ASSERT_GT(placement.width, ScreenPixelWidth);
    Pixels pixels(width, height, Rgb888);
    pixels.fill(0x123456);
    const PixelArea area{placement.left, placement.top, placement.width, placement.height};
    framed.show(pixels.buffer, placement, area);
    std::vector<std::vector<std::pair<int, int>>> columns;
    for (int x = 0; x < placement.width; ++x) columns.push_back(shares(x, placement.width, ScreenPixelWidth));
    int shared = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inArea = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        if (!inArea) {
          ASSERT_EQ(pixels.rgb(x, y), 0x123456u) << x << "," << y;
          continue;
        }
        const auto& across = columns[static_cast<std::size_t>(x - placement.left)];
        const auto down = shares(y - placement.top, placement.height, ScreenPixelHeight);
        ASSERT_LE(across.size(), 2u);
        ASSERT_LE(down.size(), 2u);
        std::uint32_t expected = 0;
        for (int shift : {16, 8, 0}) {
          long sum = 0;
          for (const auto& [j, rowShare] : down) {
            for (const auto& [i, columnShare] : across) {
              const std::uint32_t rgb =
                  paletteRgb(colours[static_cast<std::size_t>(j) * ScreenPixelWidth + static_cast<std::size_t>(i)]);
              sum += static_cast<long>(rowShare) * columnShare * ((rgb >> shift) & 0xFF);
            }
          }
          const long total = static_cast<long>(ScreenPixelWidth) * ScreenPixelHeight;
          expected |= static_cast<std::uint32_t>((sum + total / 2) / total) << shift;
        }
        if (across.size() == 1 && down.size() == 1) {
          // Within one screen pixel: its colour, no other.
          const std::uint32_t own = paletteRgb(colours[static_cast<std::size_t>(down[0].first) * ScreenPixelWidth +
                                                       static_cast<std::size_t>(across[0].first)]);
          ASSERT_EQ(pixels.rgb(x, y), own) << x << "," << y;
        } else {
          ++shared;
        }
        ASSERT_EQ(pixels.rgb(x, y), expected) << x << "," << y;
      }
    }
    // Most pixels are of one screen pixel: at most one shared column and row
    // between two screen pixels.
    const int sharedColumns = ScreenPixelWidth - 1, sharedRows = ScreenPixelHeight - 1;
    EXPECT_LE(shared, sharedColumns * placement.height + sharedRows * placement.width);
  }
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
