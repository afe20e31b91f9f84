// SPDX-License-Identifier: MIT
#include "desktop/screen_painter.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cstring>

#include "desktop/glyph_painting.h"
#include "screen/font_8x16.h"

namespace {

// Whether no line of the glyph of `code` has a pixel lit.
bool glyphIsEmpty(unsigned char code) {
  static const std::array<bool, 256> empty = [] {
    std::array<bool, 256> codes{};
    for (int c = 0; c < 256; ++c) {
      bool none = true;
      for (int line = 0; line < GlyphHeight; ++line)
        none = none && glyphLine(static_cast<unsigned char>(c), line, false) == 0;
      codes[static_cast<std::size_t>(c)] = none;
    }
    return codes;
  }();
  return empty[code];
}

// Whether the cell shows nothing but black.
bool looksBlack(const Cell& cell, bool withCursor) {
  if (cell.colour.background != Black) return false;
  return cell.colour.foreground == Black || (!withCursor && glyphIsEmpty(cell.character));
}

bool looksAlike(const Cell& a, bool aCursor, const Cell& b, bool bCursor) {
  return (a == b && aCursor == bCursor) || (looksBlack(a, aCursor) && looksBlack(b, bCursor));
}

CellPlace cursorPlace(const TextScreen& screen, bool cursorLit) {
  if (!cursorLit || !cursorIsOnScreen(screen)) return {};
  return {screen.cursorRow, screen.cursorColumn};
}

std::size_t cellIndex(int row, int column) { return static_cast<std::size_t>((row - 1) * ScreenColumns + column - 1); }

static_assert(sizeof(Cell) == 3, "rows of cells compare as bytes");

// A blank cell, black.
constexpr Cell BlackCell{' ', TextColour{LightGrey, Black}};

}  // namespace

ScreenPainter::ScreenPainter(PixelTarget& target, int width, int height) : target_(target) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  placement_ = placeScreen(width_, height_);
  blackOut();
}

void ScreenPainter::blackOut() {
  for (auto& row : shown_.cells) row.fill(BlackCell);
  shownCursor_ = {};
  stale_.reset();
  staleRows_.reset();
  // The frame stands for what the window shows, black as it is now.
  if (placement_.scale > 0) {
    framed_.release();
  } else {
    framed_.clear();
  }
}

void ScreenPainter::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  placement_ = placeScreen(width_, height_);
  target_.clear();
  blackOut();
}

void ScreenPainter::exposed(const PixelArea& area) {
  const auto overlaps = [&area](const PixelArea& cells) {
    return cells.x < area.x + area.width && area.x < cells.x + cells.width && cells.y < area.y + area.height &&
           area.y < cells.y + cells.height;
  };
  const auto holds = [&area](const PixelArea& cells) {
    return cells.x >= area.x && cells.y >= area.y && cells.x + cells.width <= area.x + area.width &&
           cells.y + cells.height <= area.y + area.height;
  };
  for (int row = 1; row <= ScreenRows; ++row) {
    const PixelArea rowArea = areaOfCells(placement_, CellArea{row, row, 1, ScreenColumns});
    if (!overlaps(rowArea)) continue;
    // Each cell lies inside its row's area: a row exposed whole (a window
    // first shown, or uncovered at once) has every cell exposed whole, and
    // no cell's own area is worked out.
    const bool rowWhole = holds(rowArea);
    for (int column = 1; column <= ScreenColumns; ++column) {
      bool whole = rowWhole;
      if (!rowWhole) {
        const PixelArea cell = areaOfCells(placement_, CellArea{row, row, column, column});
        if (!overlaps(cell)) continue;
        whole = holds(cell);
      }
      if (whole) {
        // Black all over now, as a blank cell is: only text is put back.
        // A pixel it shares with a neighbour that shows anything was
        // cleared too, and that neighbour is put whole.
        shown_.cells[row - 1][column - 1] = BlackCell;
        if (shownCursor_ == CellPlace{row, column}) shownCursor_ = {};
        // The frame keeps standing for what the window shows.
        if (placement_.scale == 0) framed_.paintCell(row, column, BlackCell, false);
      } else {
        stale_.set(cellIndex(row, column));
        staleRows_.set(static_cast<std::size_t>(row - 1));
      }
    }
  }
}

void ScreenPainter::paint(const TextScreen& screen, bool cursorLit) {
  const CellPlace cursor = cursorPlace(screen, cursorLit);
  paintCells(screen, cursor.row, cursor.column);
}

void ScreenPainter::paintCells(const TextScreen& screen, int cursorRow, int cursorColumn) {
  const CellPlace cursor{cursorRow, cursorColumn};
  const bool framed = placement_.scale == 0;
  // Framed, each row's run of changed cells, put once the frame holds every
  // change: the pixels that a run shares with the rows above and below it
  // take their colours from those rows as they are now.
  std::array<std::pair<int, int>, ScreenRows> runs{};
  for (int row = 1; row <= ScreenRows; ++row) {
    // Most rows are as shown: the cursor's blink changes one cell of one.
    if (!staleRows_.test(static_cast<std::size_t>(row - 1)) && row != cursor.row && row != shownCursor_.row &&
        std::memcmp(screen.cells[row - 1].data(), shown_.cells[row - 1].data(), sizeof(Cell) * ScreenColumns) == 0) {
      continue;
    }
    int first = 0, last = 0;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const bool withCursor = cursor == CellPlace{row, column};
      const bool hadCursor = shownCursor_ == CellPlace{row, column};
      if (!stale_.test(cellIndex(row, column)) &&
          looksAlike(screen.cells[row - 1][column - 1], withCursor, shown_.cells[row - 1][column - 1], hadCursor)) {
        continue;
      }
      if (framed) framed_.paintCell(row, column, screen.cells[row - 1][column - 1], withCursor);
      if (first == 0) first = column;
      last = column;
    }
    if (first == 0) continue;
    if (framed) {
      runs[static_cast<std::size_t>(row - 1)] = {first, last};
    } else {
      putRow(screen, cursor, row, first, last);
    }
  }
  if (framed) {
    for (int row = 1; row <= ScreenRows; ++row) {
      const auto [first, last] = runs[static_cast<std::size_t>(row - 1)];
      if (first != 0) putFramedRun(row, first, last);
    }
  }
  shown_ = screen;
  shownCursor_ = cursor;
  stale_.reset();
  staleRows_.reset();
}

void ScreenPainter::putRow(const TextScreen& screen, CellPlace cursor, int row, int first, int last) {
  const int scale = placement_.scale;
  const int left = placement_.left + (first - 1) * GlyphWidth * scale;
  const int top = placement_.top + (row - 1) * GlyphHeight * scale;
  const PixelBuffer buffer = target_.strip(left, top, (last - first + 1) * GlyphWidth * scale, GlyphHeight * scale);
  for (int column = first; column <= last; ++column) {
    const Cell& cell = screen.cells[row - 1][column - 1];
    paintGlyph(buffer, left + (column - first) * GlyphWidth * scale, top, cell.character, cell.colour,
               cursor == CellPlace{row, column}, scale);
  }
  target_.put();
}

// The window's pixels over the cells from `first` to `last` of `row`, every
// one that takes a share of them, from the frame.
void ScreenPainter::putFramedRun(int row, int first, int last) {
  if (placement_.width <= 0 || placement_.height <= 0) return;
  PixelArea area = areaOfCells(placement_, CellArea{row, row, first, last});
  // Within the window: the last cells' share may round past its edge.
  area.width = std::min(area.width, width_ - area.x);
  area.height = std::min(area.height, height_ - area.y);
  if (area.width <= 0 || area.height <= 0) return;
  const PixelBuffer buffer = target_.strip(area.x, area.y, area.width, area.height);
  framed_.show(buffer, placement_, area);
  target_.put();
}
