// SPDX-License-Identifier: MIT
#include "desktop/mouse_selection.h"

#include <utility>

bool MouseSelection::press(const TextScreen& screen, CellPlace cell, std::uint32_t milliseconds) {
  if (cell.row == 0) return false;
  // Unsigned difference: right across the clock's wrap.
  const bool again = clicks_ > 0 && cell == lastPress_ && milliseconds - lastPressTime_ <= MultiClickMilliseconds;
  clicks_ = again && clicks_ < 3 ? clicks_ + 1 : 1;
  lastPress_ = cell;
  lastPressTime_ = milliseconds;
  pressed_ = cell;
  moved_ = false;
  unit_ = clicks_ == 1 ? SelectionUnit::Cells : clicks_ == 2 ? SelectionUnit::Words : SelectionUnit::Lines;
  if (unit_ == SelectionUnit::Cells) {
    // A new press takes the old highlight away.
    const bool shown = !selection_.empty();
    selection_ = {};
    return shown;
  }
  return select(screen, cell);
}

bool MouseSelection::drag(const TextScreen& screen, CellPlace cell) {
  if (pressed_.row == 0 || cell.row == 0) return false;
  if (cell != pressed_) moved_ = true;
  if (unit_ == SelectionUnit::Cells && !moved_) return false;
  return select(screen, cell);
}

std::optional<std::string> MouseSelection::release(const TextScreen& screen) {
  // The exchange ends the press even when nothing is selected, so later drags do nothing until a
  // new press.
  if (std::exchange(pressed_, CellPlace{}).row == 0 || selection_.empty()) return std::nullopt;
  // The screen may have changed since the last drag; follow() then drops the selection, so no text
  // is taken from cells the user did not mark.
  follow(screen);
  if (selection_.empty()) return std::nullopt;
  return textOfSelection(screen, selection_);
}

bool MouseSelection::follow(const TextScreen& screen) {
  if (selection_.empty() || sameCells(screen, selectedOn_)) return false;
  selection_ = {};
  // Ends the press too, or the next drag would select again from the old cell.
  pressed_ = {};
  return true;
}

bool MouseSelection::select(const TextScreen& screen, CellPlace current) {
  const CellSelection selection = selectCells(screen, pressed_, current, unit_);
  // follow() compares with this copy, so it is renewed with each selection made.
  selectedOn_ = screen;
  return std::exchange(selection_, selection) != selection;
}
