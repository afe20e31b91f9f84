// SPDX-License-Identifier: MIT
#pragma once
// The calendar's 80x25 cells in its window: what the window shows is kept
// cell by cell, and each paint puts only the cells whose look changed, a row
// at a time, from the first to the last of them. A typed key is the row of
// the two cells it changed, the blink one cell; a cell that was black and
// stays black (a blank, whatever its character) is never put, so a new
// window's first frame is its few rows of text, and a window cleared by the
// server (a new size, or uncovered) gets back only its text.
//
// The screen stands centred on the window's black as desktop/screen_placement.h
// places it: at a whole scale each glyph pixel a square block; filled between
// whole scales, or shrunk below 640x400, drawn from a frame of the screen's
// own pixels (desktop/shrunk_screen.h), and what changed is put as the
// window's pixels of the cells it covers, a row's run at a time as at a whole
// scale, with the pixels it shares with the cells beside it.

#include <bitset>

#include "desktop/pixel_target.h"
#include "desktop/screen_placement.h"
#include "desktop/shrunk_screen.h"
#include "screen/text_screen.h"

// A cell of the screen, rows and columns from 1; (0, 0) for none.
struct CellPlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

class ScreenPainter {
 public:
  // A new window of this size, black all over.
  ScreenPainter(PixelTarget& target, int width, int height);

  // The window's new size: the screen is placed anew and the window made
  // black; the next paint puts all that is not black.
  void resize(int width, int height);
  // The server made this rectangle of the window black (it was covered):
  // the next paint puts back the text of the cells it holds whole, and
  // every cell it reaches into in part.
  void exposed(const PixelArea& area);

  // Puts the screen, with the cursor's underline when `cursorLit`, where it
  // looks different from what the window shows.
  void paint(const TextScreen& screen, bool cursorLit);
  // The same with the underline in the cell `cursor` ((0, 0): none),
  // wherever the screen's own cursor stands: for a face that draws a box
  // over the screen's cells and hides the cursor under it.
  void paint(const TextScreen& screen, CellPlace cursor) { paintCells(screen, cursor.row, cursor.column); }

  // The whole scale the screen is shown at; 0 while it is filled between
  // whole scales or shrunk.
  int scale() const { return placement_.scale; }
  // Where the screen stands in the window.
  const ScreenPlacement& placement() const { return placement_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  // The cursor comes as two numbers: the loop over the cells then keeps
  // them apart, where a CellPlace passed whole stays packed in one register
  // and is taken apart again for every cell.
  void paintCells(const TextScreen& screen, int cursorRow, int cursorColumn);
  void putRow(const TextScreen& screen, CellPlace cursor, int row, int first, int last);
  void putFramedRun(int row, int first, int last);
  // Forgets what the window shows: all of it black.
  void blackOut();

  PixelTarget& target_;
  int width_ = 0;
  int height_ = 0;
  ScreenPlacement placement_;
  ShrunkScreen framed_;  // the screen's pixels, kept while it is not at a whole scale
  TextScreen shown_;  // what the window shows, cell by cell
  CellPlace shownCursor_;
  // Cells that the server cleared in part: put whatever they hold.
  std::bitset<ScreenRows * ScreenColumns> stale_;
  std::bitset<ScreenRows> staleRows_;  // the rows that hold any of them
};
