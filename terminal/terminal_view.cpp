// SPDX-License-Identifier: MIT
#include "terminal/terminal_view.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "screen/unicode_text.h"

namespace {

// The text palette's first eight colours in curses' order; the other eight
// are their bright forms.
constexpr std::array<short, 8> CursesColours = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Goes by curses' LINES and COLS, which follow a size change only once resized() has called
// resize_term().
bool fits() { return LINES >= ScreenRows && COLS >= ScreenColumns; }

}  // namespace

void TerminalView::start() {
  colours_ = has_colors() && start_color() == OK;
  // The whole terminal black, also around the screen when it is larger.
  if (colours_) bkgdset(static_cast<chtype>(COLOR_PAIR(pairOf(TextColour{}))) | ' ');
  wholeTerminal_ = true;
}

// Draws nothing itself: the next show() repaints. If the size cannot be read or comes as zero,
// curses keeps its old one, but the repaint is still due.
void TerminalView::resized() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  wholeTerminal_ = true;
}

bool TerminalView::showsScreen() const { return fits(); }

void TerminalView::show(const TextScreen& screen, bool cursorShown, const ReportDialog* box) {
  if (wholeTerminal_) {
    // The terminal may have redrawn, cut or moved anything: nothing it shows
    // is known any more.
    wholeTerminal_ = false;
    // Makes the next refresh() clear the terminal and write it whole, instead of only the
    // differences from what curses believes is there.
    clearok(curscr, TRUE);
    erase();
    // Must go with erase(): cells still marked as known would be skipped by draw() and stay blank.
    forgetDrawnCells();
    // Centres the screen: 120 columns by 40 rows give left 20 and top 7.
    top_ = std::max(0, (LINES - ScreenRows) / 2);
    left_ = std::max(0, (COLS - ScreenColumns) / 2);
    if (!fits()) showTooSmall();
  }
  if (!fits()) {
    refresh();
    return;
  }

  // A copy, so that the box never enters the caller's screen; once it is gone, the cells it
  // covered differ from drawn_ and are written again.
  TextScreen shown = screen;
  if (box != nullptr) drawReportBox(shown, *box);
  for (int row = 0; row < ScreenRows; ++row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      const Cell& cell = shown.cells[row][column];
      draw(row, column, cell.character, cell.colour);
    }
  }

  if (cursorShown && box == nullptr && cursorIsOnScreen(screen)) {
    // Comes after the cells, since writing them moves curses' cursor. The calendar counts from 1,
    // so row 1, column 1 lands on top_, left_.
    move(top_ + screen.cursorRow - 1, left_ + screen.cursorColumn - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

void TerminalView::forgetDrawnCells() {
  for (auto& row : drawn_) {
    for (DrawnCell& cell : row) cell.known = false;
  }
}

void TerminalView::showTooSmall() {
  char message[64];
  std::snprintf(message, sizeof message, "needs 80x25, this terminal is %dx%d", COLS, LINES);
  attrset(colours_ ? COLOR_PAIR(pairOf(TextColour{})) : A_NORMAL);
  mvaddnstr(0, 0, message, COLS);
  curs_set(0);
}

void TerminalView::draw(int row, int column, unsigned char code, TextColour colour) {
  DrawnCell& drawn = drawn_[row][column];
  if (drawn.known && drawn.code == code && drawn.colour == colour) return;
  drawn = DrawnCell{code, colour, true};
  attr_t attributes = A_NORMAL;
  if (colours_) {
    attributes = static_cast<attr_t>(COLOR_PAIR(pairOf(colour)));
    // With fewer than 16 colours, pairOf() folds a bright foreground onto its dark form, and bold
    // stands in for the brightness.
    if (colour.foreground >= 8 && COLORS < 16) attributes |= A_BOLD;
  } else if (colour.background != Black) {
    attributes = A_REVERSE;
  }
  attrset(attributes);
  const Utf8Character character = utf8OfCode(code);
  mvaddnstr(top_ + row, left_ + column, character.bytes.data(), static_cast<int>(character.size));
}

// Pairs are made as colours are first used: the calendar uses one, the
// report box two.
int TerminalView::pairOf(TextColour colour) {
  const int foreground = colour.foreground & 15;
  const int background = colour.background & 15;
  short& pair = pairs_[foreground][background];
  // Zero marks a pair not made yet. When curses has no more pairs, it is returned as it is, and
  // the cell gets the default pair 0.
  if (pair != 0 || nextPair_ >= COLOR_PAIRS) return pair;
  const auto cursesColour = [](int index) {
    // Index 12 is red, 1 in curses: 9 with 16 colours, else 1.
    return static_cast<short>(CursesColours[index & 7] + (index >= 8 && COLORS >= 16 ? 8 : 0));
  };
  if (init_pair(nextPair_, cursesColour(foreground), cursesColour(background)) == OK) pair = nextPair_++;
  return pair;
}
