// SPDX-License-Identifier: MIT
#include "window/glyph_painting.h"

#include <array>
#include <cstring>

#include "screen/font_8x16.h"

namespace {

// The largest scale that a glyph line is built for in one piece.
constexpr int LargestRowScale = 16;

}  // namespace

// The palette value is read as 0xRRGGBB, and each cast keeps the low eight bits: 0xAA5500 gives
// red 0xAA, green 0x55 and blue 0.
Uint32 pixelOf(const SDL_PixelFormat* format, unsigned char colour) {
  const std::uint32_t rgb = paletteRgb(colour);
  return SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
}

void putPixel(unsigned char* at, int bytesPerPixel, Uint32 pixel) {
  if (bytesPerPixel == 4) {
    // Copied rather than stored through a wider pointer, because `at` is a byte address with no
    // promise of alignment.
    std::memcpy(at, &pixel, 4);
  } else if (bytesPerPixel == 2) {
    const auto narrow = static_cast<Uint16>(pixel);
    std::memcpy(at, &narrow, 2);
  } else if (bytesPerPixel == 3) {
    // Three bytes in the machine's byte order, as the format's masks read them.
    for (int byte = 0; byte < 3; ++byte) {
      // On a little-endian machine the shifts run 0, 8, 16, lowest byte first; on a big-endian one
      // 16, 8, 0.
      const int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 8 * (2 - byte);
      at[byte] = static_cast<unsigned char>(pixel >> shift);
    }
  } else {
    *at = static_cast<unsigned char>(pixel);
  }
}

void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor,
                int scale) {
  const int width = GlyphWidth * scale;
  const int height = GlyphHeight * scale;
  // This check is what keeps every write below inside the surface's memory, since putPixel and the
  // row copies check nothing themselves.
  if (scale < 1 || left < 0 || top < 0 || left + width > surface->w || top + height > surface->h) return;
  const Uint32 foreground = pixelOf(surface->format, colour.foreground);
  const Uint32 background = pixelOf(surface->format, colour.background);
  const int bytesPerPixel = surface->format->BytesPerPixel;
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = glyphLine(code, line, withCursor);
    unsigned char* first = pixels + (top + line * scale) * surface->pitch + left * bytesPerPixel;
    // The scale limit keeps the scaled line within the fixed array below.
    if (bytesPerPixel == 4 && scale <= LargestRowScale) {
      // Nearly every display: the line is built once, scaled, and copied
      // into each of the surface rows it covers.
      std::array<Uint32, GlyphWidth * LargestRowScale> row;
      Uint32* out = row.data();
      for (int x = 0; x < GlyphWidth; ++x) {
        // The highest of the eight bits is the leftmost pixel: bits 0xC0 light x = 0 and x = 1.
        const Uint32 pixel = (bits & (0x80u >> x)) != 0 ? foreground : background;
        for (int copy = 0; copy < scale; ++copy) *out++ = pixel;
      }
      // Only the part of the array just filled is copied; what lies past `width` was never set.
      for (int copy = 0; copy < scale; ++copy) std::memcpy(first + copy * surface->pitch, row.data(), width * 4u);
      continue;
    }
    // Other pixel sizes and larger scales are written pixel by pixel, with `out` advancing by the
    // format's own byte count.
    for (int copy = 0; copy < scale; ++copy) {
      unsigned char* out = first + copy * surface->pitch;
      for (int x = 0; x < GlyphWidth; ++x) {
        const Uint32 pixel = (bits & (0x80u >> x)) != 0 ? foreground : background;
        for (int repeat = 0; repeat < scale; ++repeat, out += bytesPerPixel) putPixel(out, bytesPerPixel, pixel);
      }
    }
  }
}
