// SPDX-License-Identifier: MIT
#include "desktop/glyph_painting.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "screen/font_8x16.h"

namespace {

// The largest scale that a glyph line is built for in one piece.
constexpr int LargestRowScale = 16;

}  // namespace

void paintGlyph(const PixelBuffer& buffer, int left, int top, unsigned char code, TextColour colour, bool withCursor,
                int scale) {
  // The bounds test covers the whole scaled glyph at once, so the loops below write without
  // clipping.
  const int width = GlyphWidth * scale;
  const int height = GlyphHeight * scale;
  if (scale < 1 || !buffer.holds(left, top, width, height)) return;
  // Both colours are converted to the buffer's format once here, not for each pixel.
  const std::uint32_t foreground = pixelOf(buffer.format, paletteRgb(colour.foreground));
  const std::uint32_t background = pixelOf(buffer.format, paletteRgb(colour.background));
  const int bytesPerPixel = buffer.format.bytesPerPixel;
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = glyphLine(code, line, withCursor);
    unsigned char* first = buffer.at(left, top + line * scale);
    // The scale limit keeps the line within the fixed array below. Larger scales and other pixel
    // sizes take the general loop.
    if (bytesPerPixel == 4 && scale <= LargestRowScale) {
      // Nearly every display: the line is built once, scaled, and copied
      // into each of the rows it covers.
      std::array<std::uint32_t, GlyphWidth * LargestRowScale> row;
      std::uint32_t* out = row.data();
      for (int x = 0; x < GlyphWidth; ++x) {
        // The highest bit is the leftmost pixel, so bits of 0xC0 give two foreground pixels and
        // then background.
        const std::uint32_t pixel = (bits & (0x80u >> x)) != 0 ? foreground : background;
        for (int copy = 0; copy < scale; ++copy) *out++ = pixel;
      }
      // Only the first `width` entries of the array were filled, and just those are copied, at 4
      // bytes each.
      for (int copy = 0; copy < scale; ++copy) std::memcpy(first + copy * buffer.pitch, row.data(), width * 4u);
      continue;
    }
    // The general way writes pixel by pixel, with `out` moving on by the format's own pixel size.
    for (int copy = 0; copy < scale; ++copy) {
      unsigned char* out = first + copy * buffer.pitch;
      for (int x = 0; x < GlyphWidth; ++x) {
        const std::uint32_t pixel = (bits & (0x80u >> x)) != 0 ? foreground : background;
        for (int repeat = 0; repeat < scale; ++repeat, out += bytesPerPixel) putPixel(out, bytesPerPixel, pixel);
      }
    }
  }
}

void paintRectangle(const PixelBuffer& buffer, int x, int y, int width, int height, unsigned char colour) {
  // Intersects the rectangle with the buffer: x = -5 and width 20 on a buffer from 0 to 10 paints
  // columns 0 to 9. Without an overlap no pixel is written.
  const int left = std::max(x, buffer.left);
  const int top = std::max(y, buffer.top);
  const int right = std::min(x + width, buffer.left + buffer.width);
  const int bottom = std::min(y + height, buffer.top + buffer.height);
  const std::uint32_t pixel = pixelOf(buffer.format, paletteRgb(colour));
  for (int row = top; row < bottom; ++row) {
    unsigned char* out = buffer.at(left, row);
    for (int column = left; column < right; ++column, out += buffer.format.bytesPerPixel) {
      putPixel(out, buffer.format.bytesPerPixel, pixel);
    }
  }
}
