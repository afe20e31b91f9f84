// SPDX-License-Identifier: MIT
#pragma once
// How a desktop face shows the calendar's report box in a window of its
// own: the dialogue's layout of the box (dialogue/report_dialog.h), its
// cells in the compiled-in font, at the whole scale that the calendar's
// window shows the screen at, so that its text is as large as the
// calendar's. What a face does with the window (making, placing, its keys
// and clicks) is the face's.

#include "desktop/pixel_target.h"
#include "desktop/screen_placement.h"
#include "dialogue/report_dialog.h"

// A cell of the box's layout, columns and rows from 0 as the layout counts
// them.
struct BoxCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const BoxCell&, const BoxCell&) = default;
};

// The whole scale of a box of `layout` over a calendar's window whose inside
// is `owner`: the screen's whole scale there, but never larger than what
// `usable` (the screen's area for windows) holds, so that a window far larger
// than the screen (another client can make it so) still has its box whole
// on the screen; at least 1.
int reportBoxScale(const ReportLayout& layout, PixelArea owner, PixelArea usable);

// The box's inside at `scale`, as an area of its own window (at 0, 0):
// its columns and rows of cells.
PixelArea reportBoxArea(const ReportLayout& layout, int scale);

// The cell under the box's pixel (x, y) at `scale`, pixels from the box's
// top left corner. A pixel outside the box (a release after the pointer
// left it) gives a cell outside the layout, but for the part of a cell
// next to the left and top edges, which the division rounds to column or
// row 0.
BoxCell reportBoxCellAt(int x, int y, int scale);

// Paints the whole box, as the dialogue has it now (its focus and its
// pressed button), into the box's window: a row of cells a strip, each put.
void paintReportBox(PixelTarget& target, const ReportDialog& dialog, int scale);
