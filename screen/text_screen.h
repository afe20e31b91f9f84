// SPDX-License-Identifier: MIT
#pragma once
// The text screen: 25 rows of 80 cells, a cursor and a print area. A plain
// value: writing changes it and nothing else, and a console shows it.

#include <array>
#include <string>
#include <string_view>

constexpr int ScreenRows = 25;
constexpr int ScreenColumns = 80;

// Colours of the 16-colour text palette.
constexpr unsigned char LightGrey = 7;
constexpr unsigned char Black = 0;

struct TextColour {
  unsigned char foreground = LightGrey;
  unsigned char background = Black;
  friend bool operator==(const TextColour&, const TextColour&) = default;
};

struct Cell {
  unsigned char character = ' ';
  TextColour colour{};
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct TextScreen;
// Whether the two screens' cells are the same, compared as bytes, several at
// a time: the dialogue compares whole screens for every key it takes, and
// the cell by cell comparison was most of what a long paste cost.
bool sameCells(const TextScreen& a, const TextScreen& b);

struct TextScreen {
  // Rows and columns count from 1, as the cursor does; index with row - 1.
  std::array<std::array<Cell, ScreenColumns>, ScreenRows> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorHeld = false;  // a text ended in column 80 without a line end
  int printTop = 1;
  int printBottom = 24;
  TextColour textColour{};
  friend bool operator==(const TextScreen& a, const TextScreen& b) {
    return a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn && a.cursorHeld == b.cursorHeld &&
           a.printTop == b.printTop && a.printBottom == b.printBottom && a.textColour == b.textColour &&
           sameCells(a, b);
  }
};

// Whether the cursor stands on one of the screen's cells, where a front end
// can show it.
inline bool cursorIsOnScreen(const TextScreen& screen) {
  return screen.cursorRow >= 1 && screen.cursorRow <= ScreenRows && screen.cursorColumn >= 1 &&
         screen.cursorColumn <= ScreenColumns;
}

// Writes `text` at the cursor, wrapping at column 80, then a line end when
// `withLineEnd` is set. A text that ends exactly in column 80 without a line
// end leaves the cursor held there; the next non-empty text starts on the next
// row. Every code, control codes included, shows as its character.
void writeText(TextScreen& screen, std::string_view text, bool withLineEnd = false);

// writeText with a line end: the text, if any, then column 1 of the next row.
inline void writeLine(TextScreen& screen, std::string_view text = {}) { writeText(screen, text, true); }

// Moves to column 1 of the next row, scrolling the print area when the cursor
// passes its bottom row.
void lineEnd(TextScreen& screen);

// writeText without a line end, after the fit rule: an item that would run past
// column 80 starts on a new row unless the cursor is already in column 1.
void writeItem(TextScreen& screen, std::string_view text);

// Blanks every cell in the text colour and puts the cursor at the top of the
// print area, column 1.
void clearScreen(TextScreen& screen);

// The characters of the screen as 25 lines of 80, joined by line feeds.
std::string screenText(const TextScreen& screen);
