// SPDX-License-Identifier: MIT
#include "desktop/cell_selection.h"

#include <algorithm>
#include <span>
#include <utility>

#include "screen/clipboard_text.h"

namespace {

// Reading order: the row decides, and the column counts only within one row, so (2, 80) comes
// before (3, 1).
bool before(CellPlace a, CellPlace b) { return a.row < b.row || (a.row == b.row && a.column < b.column); }

// Places count from 1 while the cell arrays count from 0, so the lower bound here is 1 and codeAt
// subtracts one.
CellPlace onScreen(CellPlace place) {
  return {std::clamp(place.row, 1, ScreenRows), std::clamp(place.column, 1, ScreenColumns)};
}

bool isBlankCode(unsigned char code) { return code == ' ' || code == 0 || code == 255; }

// Codes that share a class: word characters, blanks, or the same character.
bool sameClass(unsigned char a, unsigned char b) {
  // The class of the first code picks the test. Equality is reached only when that code is neither
  // a word character nor a blank.
  if (isWordCode(a)) return isWordCode(b);
  if (isBlankCode(a)) return isBlankCode(b);
  return a == b;
}

unsigned char codeAt(const TextScreen& screen, int row, int column) {
  return screen.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].character;
}

// The first and the last cell of the word that holds `place`.
std::pair<CellPlace, CellPlace> wordAt(const TextScreen& screen, CellPlace place) {
  // Both searches compare with the code at the starting cell and stop at the row's edges. The edge
  // test must come first, since codeAt checks no bounds.
  const unsigned char code = codeAt(screen, place.row, place.column);
  int first = place.column;
  while (first > 1 && sameClass(code, codeAt(screen, place.row, first - 1))) --first;
  int last = place.column;
  while (last < ScreenColumns && sameClass(code, codeAt(screen, place.row, last + 1))) ++last;
  return {{place.row, first}, {place.row, last}};
}

// The first and the last column of the selection on `row`, one of its rows.
std::pair<int, int> columnsOn(const CellSelection& selection, int row) {
  // A selection from (2, 10) to (4, 5) gives 10 to ScreenColumns on row 2, whole row 3, and 1 to 5
  // on row 4. On a single row both ends apply.
  return {row == selection.first.row ? selection.first.column : 1,
          row == selection.last.row ? selection.last.column : ScreenColumns};
}

}  // namespace

bool CellSelection::holds(int row, int column) const {
  if (empty()) return false;
  const CellPlace place{row, column};
  // Not before the first and not after the last, so both end cells are held.
  return !before(place, first) && !before(last, place);
}

CellPlace cellAtPixel(const ScreenPlacement& placement, int x, int y) {
  // With no pixels the clamps below would have an upper bound under their lower one, and the
  // divisions would be by zero.
  if (placement.width <= 0 || placement.height <= 0) return {};
  // The screen's columns share its width evenly, at a whole scale exactly
  // GlyphWidth times the scale each; a pixel left of the screen is column 1.
  const int right = std::clamp(x - placement.left, 0, placement.width - 1);
  // Clamping to the last pixel keeps the result on the screen: with 25 rows over 400 pixels, pixel
  // 399 gives 399 * 25 / 400 = 24, so row 25. Multiplying before dividing matters, as 399 / 400
  // alone would be 0.
  const int down = std::clamp(y - placement.top, 0, placement.height - 1);
  return {down * ScreenRows / placement.height + 1, right * ScreenColumns / placement.width + 1};
}

bool isWordCode(unsigned char code) {
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return true;
  if (code == '_' || code == '.' || code == '-') return true;
  // Code page 437's accented letters: Ç to Ü, and á to Ñ.
  return (code >= 128 && code <= 154) || (code >= 160 && code <= 165);
}

CellSelection selectCells(const TextScreen& screen, CellPlace press, CellPlace current, SelectionUnit unit) {
  // Row 0 means no cell, as cellAtPixel reports it. This must be tested before the clamp, which
  // would turn it into row 1.
  if (press.row == 0 || current.row == 0) return {};
  press = onScreen(press);
  current = onScreen(current);
  CellPlace from = before(current, press) ? current : press;
  CellPlace to = before(current, press) ? press : current;
  switch (unit) {
    case SelectionUnit::Cells:
      break;
    case SelectionUnit::Words:
      // The ends are already in reading order, so the earlier one grows left and the later one
      // right. The pressed word therefore stays whole when the drag goes backwards.
      from = wordAt(screen, from).first;
      to = wordAt(screen, to).second;
      break;
    case SelectionUnit::Lines:
      from.column = 1;
      to.column = ScreenColumns;
      break;
  }
  return {from, to};
}

std::string textOfSelection(const TextScreen& screen, const CellSelection& selection) {
  std::string text;
  if (selection.empty()) return text;
  for (int row = selection.first.row; row <= selection.last.row; ++row) {
    const auto [first, last] = columnsOn(selection, row);
    // The line feed goes before each row except the first, which leaves none after the last.
    if (row > selection.first.row) text += '\n';
    const auto& cells = screen.cells[static_cast<std::size_t>(row - 1)];
    text += utf8LineOfCells(std::span<const Cell>(cells).subspan(static_cast<std::size_t>(first - 1),
                                                                 static_cast<std::size_t>(last - first + 1)));
  }
  return text;
}

TextScreen withSelectionShown(const TextScreen& screen, const CellSelection& selection) {
  TextScreen shown = screen;
  if (selection.empty()) return shown;
  for (int row = selection.first.row; row <= selection.last.row; ++row) {
    const auto [first, last] = columnsOn(selection, row);
    for (int column = first; column <= last; ++column) {
      TextColour& colour = shown.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)].colour;
      // Only the colours of the copy are swapped; the characters and the caller's screen stay as
      // they were.
      std::swap(colour.foreground, colour.background);
    }
  }
  return shown;
}
