// SPDX-License-Identifier: MIT
#include "window/screen_painter.h"

#include <algorithm>

#include "screen/font_8x16.h"
#include "window/glyph_painting.h"
#include "window/x11_window_background.h"

namespace {

// The part of `area` inside the surface. An area that reaches past the
// window (one just made smaller than the screen it showed) makes the X
// server refuse the window library's image request with an error that ends
// the program.
SDL_Rect clipped(const PixelArea& area, const SDL_Surface* surface) {
  const SDL_Rect wanted{area.x, area.y, area.width, area.height};
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect inside{0, 0, 0, 0};
  if (SDL_IntersectRect(&wanted, &whole, &inside) == SDL_FALSE) return SDL_Rect{0, 0, 0, 0};
  return inside;
}

}  // namespace

bool ScreenPainter::isNew(const SDL_Surface* surface) const {
  // A new surface can come at the address of the one it replaces: its size,
  // and the word that the window changed size, tell it apart.
  return surfaceIsStale_ || surface != paintedSurface_ || surface->w != paintedWidth_ || surface->h != paintedHeight_;
}

bool ScreenPainter::paintsRowsAsNeeded() const { return windowClearsToBlack_ && placement_.scale > 0; }

SDL_Surface* ScreenPainter::surfaceToPaint(bool& fresh) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return nullptr;
  fresh = isNew(surface);
  if (!fresh) return surface;
  surfaceIsStale_ = false;
  paintedSurface_ = surface;
  paintedWidth_ = surface->w;
  paintedHeight_ = surface->h;
  placement_ = placeScreen(surface->w, surface->h);
  if (placement_.scale > 0) {
    shrunk_.release();
  } else {
    shrunk_.clear();
  }
  if (paintsRowsAsNeeded()) {
    paintedRows_.reset();
  } else {
    paintAllBlack(surface);
  }
  return surface;
}

void ScreenPainter::paintAllBlack(SDL_Surface* surface) {
  SDL_FillRect(surface, nullptr, pixelOf(surface->format, Black));
  paintedRows_.set();
}

void ScreenPainter::blackenUnpaintedRows(SDL_Surface* surface, int top, int bottom) {
  for (int row = top; row <= bottom; ++row) {
    if (paintedRows_.test(static_cast<std::size_t>(row - 1))) continue;
    const SDL_Rect band = clipped(areaOfCells(placement_, CellArea{row, row, 1, ScreenColumns}), surface);
    SDL_FillRect(surface, &band, pixelOf(surface->format, Black));
    paintedRows_.set(static_cast<std::size_t>(row - 1));
  }
}

void ScreenPainter::paintCell(SDL_Surface* surface, int row, int column, const Cell& cell, bool withCursor) {
  if (placement_.scale == 0) {
    shrunk_.paintCell(row, column, cell, withCursor);
    return;
  }
  blackenUnpaintedRows(surface, row, row);
  const int scale = placement_.scale;
  paintGlyph(surface, placement_.left + (column - 1) * GlyphWidth * scale,
             placement_.top + (row - 1) * GlyphHeight * scale, cell.character, cell.colour, withCursor, scale);
}

void ScreenPainter::show(SDL_Surface* surface, const CellArea& cells, Shown shown) {
  const SDL_Rect area = clipped(areaOfCells(placement_, cells), surface);
  const bool someOfIt = area.w > 0 && area.h > 0;
  if (placement_.scale == 0 && someOfIt) shrunk_.show(surface, placement_, PixelArea{area.x, area.y, area.w, area.h});
  if (shown == Shown::Window) {
    SDL_UpdateWindowSurface(window_);  // the margins too
  } else if (someOfIt) {
    // Rows between the changed ones that the surface has not painted yet
    // are sent too: they are painted black first.
    blackenUnpaintedRows(surface, cells.top, cells.bottom);
    // Only changes to a frame on the window are put without waiting: a new
    // frame comes once for each surface, and a shrunk screen, in a window
    // smaller than the screen, is a passing state; both keep the library's
    // update.
    const bool putsChanges = shown == Shown::Changes && placement_.scale > 0;
    if (!putsChanges || !put_.put(surface, &area, 1)) SDL_UpdateWindowSurfaceRects(window_, &area, 1);
  }
}

void ScreenPainter::showPaintedRows(SDL_Surface* surface) {
  SDL_Rect runs[ScreenRows];
  int count = 0;
  for (int row = 1; row <= ScreenRows; ++row) {
    if (!paintedRows_.test(static_cast<std::size_t>(row - 1))) continue;
    int last = row;
    while (last < ScreenRows && paintedRows_.test(static_cast<std::size_t>(last))) ++last;
    const SDL_Rect run = clipped(areaOfCells(placement_, CellArea{row, last, 1, ScreenColumns}), surface);
    if (run.w > 0 && run.h > 0) runs[count++] = run;
    row = last;
  }
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, runs, count);
}

// Paints only the cells that differ from what the surface shows, and hands
// the window just the rectangle around them: a typed character is a few
// cells, not the whole frame. A fresh surface shows a blank screen: painted
// black, or left for the X server to show black.
void ScreenPainter::paintScreen(const TextScreen& screen, bool cursorVisible) {
  bool fresh = false;
  SDL_Surface* surface = surfaceToPaint(fresh);
  if (surface == nullptr) return;
  const CellPlace cursor =
      cursorVisible && cursorIsOnScreen(screen) ? CellPlace{screen.cursorRow, screen.cursorColumn} : CellPlace{};
  CellArea changed{ScreenRows + 1, 0, ScreenColumns + 1, 0};
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = screen.cells[row - 1][column - 1];
      const bool withCursor = cursor == CellPlace{row, column};
      const Cell& before = fresh ? Cell{} : painted_.cells[row - 1][column - 1];
      const bool hadCursor = !fresh && paintedCursor_ == CellPlace{row, column};
      if (cell == before && withCursor == hadCursor) continue;
      paintCell(surface, row, column, cell, withCursor);
      changed.top = std::min(changed.top, row);
      changed.bottom = std::max(changed.bottom, row);
      changed.left = std::min(changed.left, column);
      changed.right = std::max(changed.right, column);
    }
  }
  painted_ = screen;
  paintedCursor_ = cursor;
  if (fresh && !paintsRowsAsNeeded()) {
    show(surface, CellArea{}, Shown::Window);
  } else if (changed.bottom != 0) {
    show(surface, changed, fresh ? Shown::NewCells : Shown::Changes);
  }
}

void ScreenPainter::resized() {
  surfaceIsStale_ = true;
  // What was put at the old size may stand in the new margins, which are
  // left to the X server's black: clear it all, the screen is put again.
  if (windowClearsToBlack_) clearWholeWindow(window_);
  paintScreen(painted_, paintedCursor_ != CellPlace{});
}

void ScreenPainter::paintBlankScreen() {
  bool fresh = false;
  SDL_Surface* surface = surfaceToPaint(fresh);
  if (surface == nullptr) return;
  if (!fresh) {
    paintAllBlack(surface);
    if (placement_.scale == 0) shrunk_.clear();
  }
  painted_ = TextScreen{};
  paintedCursor_ = {};
}

void ScreenPainter::presentAll() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  if (isNew(surface)) {
    // Made anew since the last paint, it holds nothing yet.
    paintScreen(painted_, paintedCursor_ != CellPlace{});
  } else if (paintsRowsAsNeeded()) {
    // The X server has cleared what was uncovered to black.
    showPaintedRows(surface);
  } else {
    SDL_UpdateWindowSurface(window_);
  }
}
