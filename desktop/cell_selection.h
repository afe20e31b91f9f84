// SPDX-License-Identifier: MIT
#pragma once
// Cells of the text screen selected with the mouse, as in the terminals of
// X11: a press and a drag select from the press's cell to the pointer's in
// reading order (the rest of the first row, whole rows between, the start
// of the last), a double click a word and a triple click a line, and a drag
// after them whole words or whole lines. Plain functions of the screen and
// the placement, for every face that paints pixels.
//
// A word is a run of the cells of one class along a row: word characters
// (the letters and digits of code page 437, and `_`, `.`, `-`, so that
// `2024.5`, `-44` and `&H7E8` are one word each; `&` is not, as in those
// terminals), blanks (the space and the codes drawn blank, 0 and 255), or
// one and the same other character (a double click on `---` takes the run).

#include <cstdint>
#include <string>

#include "desktop/screen_painter.h"
#include "desktop/screen_placement.h"
#include "screen/text_screen.h"

// What a press selects: cells, words (a double click) or lines (a triple).
enum class SelectionUnit { Cells, Words, Lines };

// Cells from `first` to `last` in reading order, both included; none while
// `first` is (0, 0).
struct CellSelection {
  CellPlace first;
  CellPlace last;
  bool empty() const { return first.row == 0; }
  bool holds(int row, int column) const;
  friend bool operator==(const CellSelection&, const CellSelection&) = default;
};

// The cell that shows window pixel (x, y) with the screen placed so, at a
// whole scale or shrunk; a pixel beside the screen (in the black around it,
// or outside the window during a drag) takes the nearest cell. (0, 0) when
// the screen covers no pixel.
CellPlace cellAtPixel(const ScreenPlacement& placement, int x, int y);

// Whether the code is a word character (see above).
bool isWordCode(unsigned char code);

// What a press at `press` followed by a drag to `current` selects by
// `unit`, in reading order whichever way the drag went: by words and by
// lines, whole words (see above) and whole rows at both ends.
CellSelection selectCells(const TextScreen& screen, CellPlace press, CellPlace current, SelectionUnit unit);

// The selection's text as the clipboard holds a screen: its part of each row
// as UTF-8, without the blanks at its end, joined by line feeds, none after
// the last.
std::string textOfSelection(const TextScreen& screen, const CellSelection& selection);

// The screen as it is shown with the selection: its cells in reverse video
// (foreground and background swapped), the cursor where it is.
TextScreen withSelectionShown(const TextScreen& screen, const CellSelection& selection);
