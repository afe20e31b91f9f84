// SPDX-License-Identifier: MIT
#pragma once
// The mouse's selection on the text screen as a face serves it: the first
// button's presses, drags and releases, counted into single, double and
// triple clicks, make a CellSelection (desktop/cell_selection.h), which is
// shown in reverse video until the screen's cells change (any cell's
// character or colour, anywhere: whatever the calendar writes next drops
// it, as typing does in a terminal). A release gives the text for the
// face to own as its primary selection; the text stays owned after the
// highlight goes.
//
// A press alone selects nothing and leaves the owned text as it is; a drag
// selects once the pointer has left the press's cell, and from then on
// includes both ends, so that dragging back selects that one cell.

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/cell_selection.h"

class MouseSelection {
 public:
  // Presses within this many milliseconds of the last, on its cell, count
  // as its double or triple click; a fourth starts over.
  static constexpr std::uint32_t MultiClickMilliseconds = 400;

  // The first button went down on `cell` at `milliseconds` (a clock that
  // may wrap, as X's does). True when what is shown changed.
  bool press(const TextScreen& screen, CellPlace cell, std::uint32_t milliseconds);
  // The pointer moved to `cell` with the button down. True when what is
  // shown changed.
  bool drag(const TextScreen& screen, CellPlace cell);
  // The button came up: the selection's text when there is one, for the
  // face to own; nothing for a press that selected nothing.
  std::optional<std::string> release(const TextScreen& screen);

  // Drops the highlight when the screen's cells are no longer those it was
  // made on; true when it did.
  bool follow(const TextScreen& screen);
  const CellSelection& selection() const { return selection_; }

 private:
  bool select(const TextScreen& screen, CellPlace current);

  CellSelection selection_;
  TextScreen selectedOn_;  // the screen the selection was made on
  CellPlace pressed_;      // the press's cell while the button is down
  SelectionUnit unit_ = SelectionUnit::Cells;
  bool moved_ = false;  // the pointer left the press's cell
  CellPlace lastPress_;
  std::uint32_t lastPressTime_ = 0;
  int clicks_ = 0;
};
