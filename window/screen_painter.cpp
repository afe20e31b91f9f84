#include "window/screen_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "window/font_8x16.h"

namespace {

// The classic text-mode palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> Palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The cursor is an underline over the two bottom lines of its cell, below the
// underscore and the descenders of the font.
constexpr int CursorFirstLine = GlyphHeight - 2;

Uint32 pixelOf(const SDL_PixelFormat* format, unsigned char colour) {
  const std::uint32_t rgb = Palette[colour & 15u];
  return SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
}

// One pixel in a format of 1 to 3 bytes, as the surface's pixel value.
void putPixel(unsigned char* at, int bytesPerPixel, Uint32 pixel) {
  if (bytesPerPixel == 2) {
    const auto narrow = static_cast<Uint16>(pixel);
    std::memcpy(at, &narrow, 2);
  } else if (bytesPerPixel == 3) {
    // Three bytes in the machine's byte order, as the format's masks read them.
    for (int byte = 0; byte < 3; ++byte) {
      const int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 8 * (2 - byte);
      at[byte] = static_cast<unsigned char>(pixel >> shift);
    }
  } else {
    *at = static_cast<unsigned char>(pixel);
  }
}

bool cursorOnScreen(const TextScreen& screen) {
  return screen.cursorRow >= 1 && screen.cursorRow <= ScreenRows && screen.cursorColumn >= 1 &&
         screen.cursorColumn <= ScreenColumns;
}

void paintCell(SDL_Surface* surface, int row, int column, const Cell& cell, bool withCursor) {
  paintGlyph(surface, (column - 1) * GlyphWidth, (row - 1) * GlyphHeight, cell.character, cell.colour, withCursor);
}

}  // namespace

void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor) {
  if (left < 0 || top < 0 || left + GlyphWidth > surface->w || top + GlyphHeight > surface->h) return;
  const Uint32 foreground = pixelOf(surface->format, colour.foreground);
  const Uint32 background = pixelOf(surface->format, colour.background);
  const int bytesPerPixel = surface->format->BytesPerPixel;
  const Glyph& glyph = FontGlyphs[code];
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = withCursor && line >= CursorFirstLine ? 0xFFu : glyph[line];
    unsigned char* out = pixels + (top + line) * surface->pitch + left * bytesPerPixel;
    if (bytesPerPixel == 4) {  // nearly every display: one 32-bit store a pixel
      std::array<Uint32, GlyphWidth> row;
      for (int x = 0; x < GlyphWidth; ++x) row[x] = (bits & (0x80u >> x)) != 0 ? foreground : background;
      std::memcpy(out, row.data(), sizeof row);
      continue;
    }
    for (int x = 0; x < GlyphWidth; ++x) {
      putPixel(out + x * bytesPerPixel, bytesPerPixel, (bits & (0x80u >> x)) != 0 ? foreground : background);
    }
  }
}

// Paints only the cells that differ from what the surface shows, and hands
// the window just the rectangle around them: a typed character is a few
// cells, not the whole frame.
void ScreenPainter::paintScreen(const TextScreen& screen, bool cursorVisible) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const bool whole = surface != paintedSurface_;  // a new surface shows nothing painted yet
  const CellPlace cursor = cursorVisible && cursorOnScreen(screen) ? CellPlace{screen.cursorRow, screen.cursorColumn}
                                                                   : CellPlace{};
  int top = ScreenRows + 1, bottom = 0, left = ScreenColumns + 1, right = 0;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = screen.cells[row - 1][column - 1];
      const bool withCursor = cursor == CellPlace{row, column};
      const bool hadCursor = paintedCursor_ == CellPlace{row, column};
      if (!whole && cell == painted_.cells[row - 1][column - 1] && withCursor == hadCursor) continue;
      paintCell(surface, row, column, cell, withCursor);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  painted_ = screen;
  paintedCursor_ = cursor;
  paintedSurface_ = surface;
  if (bottom == 0) return;  // nothing changed
  const SDL_Rect changed{(left - 1) * GlyphWidth, (top - 1) * GlyphHeight, (right - left + 1) * GlyphWidth,
                         (bottom - top + 1) * GlyphHeight};
  SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
}

void ScreenPainter::paintCursorCell(const TextScreen& screen, bool cursorVisible) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface != paintedSurface_ || !cursorOnScreen(screen)) return;
  const int row = screen.cursorRow;
  const int column = screen.cursorColumn;
  paintCell(surface, row, column, screen.cells[row - 1][column - 1], cursorVisible);
  paintedCursor_ = cursorVisible ? CellPlace{row, column} : CellPlace{};
  const SDL_Rect cell{(column - 1) * GlyphWidth, (row - 1) * GlyphHeight, GlyphWidth, GlyphHeight};
  SDL_UpdateWindowSurfaceRects(window_, &cell, 1);
}

void ScreenPainter::paintBlankScreen() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  // Blank cells are their background colour alone: one fill, no glyphs.
  SDL_FillRect(surface, nullptr, pixelOf(surface->format, Black));
  painted_ = TextScreen{};
  paintedCursor_ = {};
  paintedSurface_ = surface;
}

void ScreenPainter::presentAll() {
  if (SDL_GetWindowSurface(window_) != nullptr) SDL_UpdateWindowSurface(window_);
}
