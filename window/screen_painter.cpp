#include "window/screen_painter.h"

#include <array>
#include <cstdint>

#include "window/font_8x16.h"

namespace {

// The classic text-mode palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The cursor is an underline over the two bottom lines of its cell, below the
// underscore and the descenders of the font.
constexpr int cursorFirstLine = GlyphHeight - 2;

std::uint32_t opaque(unsigned char colour) { return 0xFF000000u | palette[colour & 15u]; }

bool cursorOnScreen(const TextScreen& screen) {
  return screen.cursorRow >= 1 && screen.cursorRow <= ScreenRows && screen.cursorColumn >= 1 &&
         screen.cursorColumn <= ScreenColumns;
}

void paintCell(SDL_Surface* surface, int row, int column, const Cell& cell, bool withCursor) {
  paintGlyph(surface, (column - 1) * GlyphWidth, (row - 1) * GlyphHeight, cell.character, cell.colour, withCursor);
}

}  // namespace

bool ScreenPainter::create() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, WindowWidth, WindowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  return surface_ != nullptr;
}

ScreenPainter::~ScreenPainter() { SDL_FreeSurface(surface_); }

void ScreenPainter::paintScreen(const TextScreen& screen, bool cursorVisible) {
  const bool cursorHere = cursorVisible && cursorOnScreen(screen);
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const bool withCursor = cursorHere && row == screen.cursorRow && column == screen.cursorColumn;
      paintCell(surface_, row, column, screen.cells[row - 1][column - 1], withCursor);
    }
  }
}

SDL_Rect ScreenPainter::paintCursorCell(const TextScreen& screen, bool cursorVisible) {
  if (!cursorOnScreen(screen)) return {0, 0, 0, 0};
  const int row = screen.cursorRow;
  const int column = screen.cursorColumn;
  paintCell(surface_, row, column, screen.cells[row - 1][column - 1], cursorVisible);
  return {(column - 1) * GlyphWidth, (row - 1) * GlyphHeight, GlyphWidth, GlyphHeight};
}

void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor) {
  const std::uint32_t foreground = opaque(colour.foreground);
  const std::uint32_t background = opaque(colour.background);
  const Glyph& glyph = fontGlyphs[code];
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int line = 0; line < GlyphHeight; ++line) {
    const unsigned bits = withCursor && line >= cursorFirstLine ? 0xFFu : glyph[line];
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + (top + line) * surface->pitch) + left;
    for (int x = 0; x < GlyphWidth; ++x) out[x] = (bits & (0x80u >> x)) != 0 ? foreground : background;
  }
}

void presentWhole(SDL_Window* window, SDL_Surface* picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  SDL_BlitSurface(picture, nullptr, target, nullptr);
  SDL_UpdateWindowSurface(window);
}
