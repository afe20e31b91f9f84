// SPDX-License-Identifier: MIT
#include "desktop/shrunk_screen.h"

#include <array>
#include <cstdint>
#include <vector>

#include "desktop/glyph_painting.h"
#include "screen/font_8x16.h"

namespace {

// The text palette's colours.
constexpr int PaletteColours = 16;

// The screen pixels that one window pixel covers along one axis, in units
// of 1/`shownSize` of a screen pixel: all of those from `first` to `last`,
// the first and last only in part.
struct Coverage {
  int first;
  int last;
  int firstWeight;
  int lastWeight;
  int fullWeight;
};

// Window pixel `at` of `shownSize` covers [at * screenSize, (at + 1) *
// screenSize) in these units, and screen pixel i covers [i * shownSize,
// (i + 1) * shownSize): the weights of one window pixel add up to screenSize.
Coverage coverageOf(int at, int shownSize, int screenSize) {
  const int start = at * screenSize;
  const int end = start + screenSize;
  Coverage coverage{start / shownSize, (end - 1) / shownSize, 0, 0, shownSize};
  coverage.firstWeight = (coverage.first + 1) * shownSize - start;
  coverage.lastWeight = end - coverage.last * shownSize;
  if (coverage.first == coverage.last) coverage.firstWeight = coverage.lastWeight = screenSize;
  return coverage;
}

int weightAt(const Coverage& coverage, int i) {
  if (i == coverage.first) return coverage.firstWeight;
  if (i == coverage.last) return coverage.lastWeight;
  return coverage.fullWeight;
}

}  // namespace

void ShrunkScreen::clear() { colours_.assign(static_cast<std::size_t>(ScreenPixelWidth) * ScreenPixelHeight, Black); }

void ShrunkScreen::paintCell(int row, int column, const Cell& cell, bool withCursor) {
  if (colours_.empty()) clear();
  const int left = (column - 1) * GlyphWidth;
  const int top = (row - 1) * GlyphHeight;
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = glyphLine(cell.character, line, withCursor);
    unsigned char* out = colours_.data() + static_cast<std::size_t>(top + line) * ScreenPixelWidth + left;
    for (int x = 0; x < GlyphWidth; ++x) {
      out[x] = (bits & (0x80u >> x)) != 0 ? cell.colour.foreground : cell.colour.background;
    }
  }
}

void ShrunkScreen::show(const PixelBuffer& buffer, const ScreenPlacement& placement, const PixelArea& area) const {
  if (colours_.empty() || placement.width <= 0 || placement.height <= 0 || area.width <= 0) return;
  // The weights of one window pixel add up to this: a sum of 8-bit channels
  // times it stays far below 2^31.
  constexpr std::int32_t total = ScreenPixelWidth * ScreenPixelHeight;
  const int bytesPerPixel = buffer.format.bytesPerPixel;
  // A window pixel within one screen pixel (most of them, filled between
  // whole scales) is that pixel's palette colour: the same value as its
  // average, found without one.
  std::array<std::uint32_t, PaletteColours> rgbs{};
  std::array<std::uint32_t, PaletteColours> palette{};
  for (int colour = 0; colour < PaletteColours; ++colour) {
    rgbs[static_cast<std::size_t>(colour)] = paletteRgb(static_cast<unsigned char>(colour));
    palette[static_cast<std::size_t>(colour)] = pixelOf(buffer.format, rgbs[static_cast<std::size_t>(colour)]);
  }
  std::vector<Coverage> columns(static_cast<std::size_t>(area.width));
  for (int x = 0; x < area.width; ++x) {
    columns[static_cast<std::size_t>(x)] = coverageOf(area.x + x - placement.left, placement.width, ScreenPixelWidth);
  }
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Coverage down = coverageOf(y - placement.top, placement.height, ScreenPixelHeight);
    unsigned char* out = buffer.at(area.x, y);
    for (const Coverage& across : columns) {
      if (down.first == down.last && across.first == across.last) {
        const unsigned char colour =
            colours_[static_cast<std::size_t>(down.first) * ScreenPixelWidth + static_cast<std::size_t>(across.first)];
        putPixel(out, bytesPerPixel, palette[colour & 0x0Fu]);
        out += bytesPerPixel;
        continue;
      }
      std::int32_t red = 0, green = 0, blue = 0;
      for (int j = down.first; j <= down.last; ++j) {
        const int rowWeight = weightAt(down, j);
        const unsigned char* colours = colours_.data() + static_cast<std::size_t>(j) * ScreenPixelWidth;
        for (int i = across.first; i <= across.last; ++i) {
          const std::int32_t weight = rowWeight * weightAt(across, i);
          const std::uint32_t rgb = rgbs[colours[i] & 0x0Fu];
          red += weight * static_cast<std::int32_t>(rgb >> 16);
          green += weight * static_cast<std::int32_t>((rgb >> 8) & 0xFF);
          blue += weight * static_cast<std::int32_t>(rgb & 0xFF);
        }
      }
      const auto channel = [](std::int32_t sum) { return static_cast<std::uint32_t>((sum + total / 2) / total); };
      putPixel(out, bytesPerPixel,
               pixelOf(buffer.format, (channel(red) << 16) | (channel(green) << 8) | channel(blue)));
      out += bytesPerPixel;
    }
  }
}

void ShrunkScreen::release() { std::vector<unsigned char>().swap(colours_); }
