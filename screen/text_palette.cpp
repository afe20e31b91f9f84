// SPDX-License-Identifier: MIT
#include "screen/text_palette.h"

#include <array>

#include "screen/font_8x16.h"

namespace {

// The classic text-mode palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> Palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Ties the cursor's fixed first line to the font height: 16 - 2 = 14.
static_assert(CursorFirstLine == GlyphHeight - 2);

}  // namespace

std::uint32_t paletteRgb(unsigned char colour) { return Palette[colour & 15u]; }

unsigned glyphLine(unsigned char code, int line, bool withCursor) {
  return withCursor && line >= CursorFirstLine ? 0xFFu : FontGlyphs[code][line];
}
