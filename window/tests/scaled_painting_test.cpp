// SPDX-License-Identifier: MIT
// Glyphs painted at whole scales and the screen shrunk below 640x400, into
// surfaces in memory: no display needed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "screen/font_8x16.h"
#include "window/glyph_painting.h"
#include "window/shrunk_screen.h"

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pointer returned owns the surface and frees it through SDL_FreeSurface. SDL gives null when
// it cannot make one, and unique_ptr then calls no deleter.
SurfacePointer makeSurface(int width, int height, Uint32 format) {
  return {SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format), &SDL_FreeSurface};
}

// Reads the pixel one byte at a time, so that the three bytes of RGB24 need no wider read that
// would take in a neighbour. Rows lie `pitch` bytes apart, which can be more than the pixels fill.
// There is no bounds check: x and y must lie within the surface.
Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
  const int bytes = surface->format->BytesPerPixel;
  const auto* at = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * bytes;
  Uint32 pixel = 0;
  for (int byte = 0; byte < bytes; ++byte) {
    // Joins the bytes in the machine's own order, so that the result compares equal to what
    // SDL_MapRGB returns. For three bytes the shifts are 0, 8, 16 on a little-endian machine and
    // 16, 8, 0 on a big-endian one.
    const int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 8 * (bytes - 1 - byte);
    pixel |= static_cast<Uint32>(at[byte]) << shift;
  }
  return pixel;
}

// The pixel as 0xRRGGBB.
std::uint32_t rgbAt(const SDL_Surface* surface, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixelAt(surface, x, y), surface->format, &r, &g, &b);
  return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

TEST(ScaledPainting, EveryGlyphPixelIsAWholeBlockAndNothingAroundIsTouched) {
  constexpr int Left = 5, Top = 7;
  const TextColour colour{LightGrey, Black};
  // These formats take four, three and two bytes per pixel.
  for (const Uint32 format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGB565}) {
    for (const int scale : {1, 2, 3, 8}) {
      for (const bool withCursor : {false, true}) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " scale " << scale
                                        << (withCursor ? " with the cursor" : ""));
        // With Left and Top, the three spare pixels leave a border on all four sides, where paint
        // outside the glyph would show.
        const int width = Left + GlyphWidth * scale + 3;
        const int height = Top + GlyphHeight * scale + 3;
        const SurfacePointer surface = makeSurface(width, height, format);
        ASSERT_NE(surface, nullptr);
        // Mapped to the surface's format before it is compared, because RGB565 cannot hold these
        // three values exactly.
        const Uint32 untouched = SDL_MapRGB(surface->format, 0x12, 0x34, 0x56);
        SDL_FillRect(surface.get(), nullptr, untouched);
        const unsigned char code = 'g';  // a descender reaches the lines of the cursor
        paintGlyph(surface.get(), Left, Top, code, colour, withCursor, scale);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            // Integer division rounds towards zero: at scale 8, x = 0 gives (0 - 5) / 8 = 0, which
            // looks like the glyph's first column. That is why `inside` also asks for x >= Left
            // and y >= Top.
            const int glyphX = (x - Left) / scale, glyphY = (y - Top) / scale;
            const bool inside = x >= Left && y >= Top && glyphX < GlyphWidth && glyphY < GlyphHeight;
            if (!inside) {
              ASSERT_EQ(pixelAt(surface.get(), x, y), untouched) << x << "," << y;
              continue;
            }
            const bool cursorLine = withCursor && glyphY >= GlyphHeight - 2;
            // The highest bit is the leftmost pixel. At scale 3, x = 8, 9 and 10 all give glyphX 1
            // and so test the bit 0x40.
            const bool lit = cursorLine || (FontGlyphs[code][glyphY] & (0x80u >> glyphX)) != 0;
            ASSERT_EQ(pixelAt(surface.get(), x, y), pixelOf(surface->format, lit ? LightGrey : Black)) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(ScaledPainting, AGlyphThatDoesNotFitIsLeftOut) {
  const SurfacePointer surface = makeSurface(20, 40, SDL_PIXELFORMAT_XRGB8888);
  SDL_FillRect(surface.get(), nullptr, 0x123456);
  paintGlyph(surface.get(), 0, 0, 219, TextColour{}, false, 3);  // 24 wide
  // 13 + 8 = 21 is one pixel past the width of 20. The glyph must be left out whole, not clipped,
  // so no pixel may change.
  paintGlyph(surface.get(), 13, 0, 219, TextColour{}, false, 1);
  paintGlyph(surface.get(), -1, 0, 219, TextColour{}, false, 1);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(pixelAt(surface.get(), x, y), 0x123456u) << x << "," << y;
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
  // Cells that are not painted below must be black, as screenPixel gives 0 for everything outside
  // the text.
  shrunk.clear();
  for (int i = 0; i < static_cast<int>(Text.size()); ++i) {
    // Rows and columns count from 1, the text's index from 0.
    shrunk.paintCell(1, i + 1, Cell{static_cast<unsigned char>(Text[i]), TextColour{}}, false);
  }
  const SurfacePointer surface = makeSurface(320, 200, SDL_PIXELFORMAT_XRGB8888);
  const ScreenPlacement half = placeScreen(320, 200);
  shrunk.show(surface.get(), half, PixelArea{0, 0, 320, 200});
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      int lit = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) lit += screenPixel(Text, 2 * x + dx, 2 * y + dy) != 0 ? 1 : 0;
      }
      // Each lit pixel brings 0xAA, which is 170. One lit of four gives (170 + 2) / 4 = 43, two
      // give 342 / 4 = 85. Multiplying by 0x010101 puts that grey into all three channels.
      const std::uint32_t grey = (0xAA * lit + 2) / 4;  // rounded to nearest
      ASSERT_EQ(rgbAt(surface.get(), x, y), grey * 0x010101u) << x << "," << y;
    }
  }
}

TEST(ShrunkScreen, AnyFractionKeepsAnEvenColourEvenAndWritesOnlyTheAreaAsked) {
  ShrunkScreen shrunk;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) shrunk.paintCell(row, column, Cell{219, {}}, false);
  }
  // 640 is not a whole multiple of any of these widths, so pixels of the result take in fractions
  // of the screen's pixels.
  for (const auto& [width, height] : {std::pair{300, 200}, std::pair{400, 216}, std::pair{639, 399}, std::pair{7, 5}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const SurfacePointer surface = makeSurface(width, height, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(surface.get(), nullptr, 0x123456);
    const ScreenPlacement placement = placeScreen(width, height);
    // One pixel in from each side of the placement, so show() must keep to the area even where the
    // screen itself would reach further.
    const PixelArea area{placement.left + 1, placement.top + 1, placement.width - 2, placement.height - 2};
    shrunk.show(surface.get(), placement, area);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inArea = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        // An exact match: the fractions that make up a pixel must add up to a whole, or an even
        // colour would come out a shade off.
        ASSERT_EQ(rgbAt(surface.get(), x, y), inArea ? 0xAAAAAAu : 0x123456u) << x << "," << y;
      }
    }
  }
}

}  // namespace
