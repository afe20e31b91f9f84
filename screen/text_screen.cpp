// SPDX-License-Identifier: MIT
#include "screen/text_screen.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Writes text into the screen's cells, wrapping and scrolling, and compares or exports them.
// Writing goes through writeText, which stores cells at the cursor and calls lineEnd to move down;
// writeItem first decides whether to start a new row. They share the cursor and its held flag,
// kept in the screen itself. Rows and columns count from 1, so the cursor must be on the screen
// before a cell is written.
Cell& cellAt(TextScreen& screen, int row, int column) { return screen.cells[row - 1][column - 1]; }

void blankRow(TextScreen& screen, int row) {
  for (Cell& cell : screen.cells[row - 1]) cell = {' ', screen.textColour};
}

}  // namespace

bool sameCells(const TextScreen& a, const TextScreen& b) {
  // Equal bytes are equal cells only when a cell has no padding.
  static_assert(std::has_unique_object_representations_v<Cell>);
  using Word = std::uint64_t;
  constexpr std::size_t RowSize = sizeof a.cells[0];
  // The loop below reads whole words only: a row is 80 cells of 3 bytes, 240 bytes or 30 words,
  // with no remainder.
  static_assert(RowSize % sizeof(Word) == 0);
  for (std::size_t row = 0; row < a.cells.size(); ++row) {
    const auto* left = reinterpret_cast<const unsigned char*>(a.cells[row].data());
    const auto* right = reinterpret_cast<const unsigned char*>(b.cells[row].data());
    // A whole row's differences gathered before one test: no branch a word.
    Word difference = 0;
    for (std::size_t at = 0; at < RowSize; at += sizeof(Word)) {
      Word x = 0;
      Word y = 0;
      // Copied rather than read through a Word pointer, since cells are byte-aligned.
      std::memcpy(&x, left + at, sizeof x);
      std::memcpy(&y, right + at, sizeof y);
      difference |= x ^ y;
    }
    if (difference != 0) return false;
  }
  return true;
}

void lineEnd(TextScreen& screen) {
  ++screen.cursorRow;
  screen.cursorColumn = 1;
  if (screen.cursorRow > screen.printBottom) {
    // Index `row` is the row below `row - 1`, so each row takes its successor's cells. Going top
    // down reads each row before it is overwritten; rows outside the print area stay put.
    for (int row = screen.printTop; row < screen.printBottom; ++row) {
      screen.cells[row - 1] = screen.cells[row];
    }
    blankRow(screen, screen.printBottom);
    screen.cursorRow = screen.printBottom;
  }
}

void writeText(TextScreen& screen, std::string_view text, bool withLineEnd) {
  // A held cursor still owes a line end. New text pays it here; an empty text with a line end
  // leaves it to the last line of this function, so the cursor moves down once, not twice.
  if (screen.cursorHeld && (!text.empty() || withLineEnd)) {
    screen.cursorHeld = false;
    if (!text.empty()) lineEnd(screen);
  }
  bool endedLine = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    endedLine = false;
    cellAt(screen, screen.cursorRow, screen.cursorColumn) = {code, screen.textColour};
    ++screen.cursorColumn;
    if (screen.cursorColumn > ScreenColumns) {
      if (i + 1 == text.size() && !withLineEnd) {
        screen.cursorColumn = ScreenColumns;
        screen.cursorHeld = true;
      } else {
        lineEnd(screen);
        endedLine = true;
      }
    }
  }
  // When the last character filled column 80, the loop has already ended the line; another would
  // leave an empty row.
  if (withLineEnd && !endedLine) lineEnd(screen);
}

void writeItem(TextScreen& screen, std::string_view text) {
  const auto length = static_cast<int>(text.size());
  // From column 75, 6 characters end in column 80 and stay; 7 would reach 81 and move down.
  if (!screen.cursorHeld && screen.cursorColumn != 1 && screen.cursorColumn + length - 1 > ScreenColumns) {
    lineEnd(screen);
  }
  writeText(screen, text);
}

void clearScreen(TextScreen& screen) {
  for (int row = 1; row <= ScreenRows; ++row) blankRow(screen, row);
  screen.cursorRow = screen.printTop;
  screen.cursorColumn = 1;
  screen.cursorHeld = false;
}

std::string screenText(const TextScreen& screen) {
  std::string text;
  text.reserve(ScreenRows * (ScreenColumns + 1));
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) text.push_back(static_cast<char>(cell.character));
    text.push_back('\n');
  }
  return text;
}
