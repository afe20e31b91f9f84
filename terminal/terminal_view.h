// SPDX-License-Identifier: MIT
#pragma once
// Draws the calendar's 80x25 screen, and a report box over it, into the
// terminal through curses: centred when the terminal is larger, light grey on
// black, each code page 437 character as its Unicode equivalent, the
// terminal's own cursor where the calendar shows its text cursor. Keeps what
// it drew, so that only cells that changed are sent.

#include <array>

#include "dialogue/report_dialog.h"
#include "screen/text_screen.h"

class TerminalView {
 public:
  // After the terminal was opened: colours, and a blank terminal.
  void start();
  // The terminal changed its size: it is read again and drawn anew.
  void resized();
  // Shows this screen, the cursor where it stands if `cursorShown`, and the
  // box over the screen if there is one. A terminal smaller than 80x25 shows
  // only what size it would need.
  void show(const TextScreen& screen, bool cursorShown, const ReportDialog* box);
  // Whether the terminal is large enough to show the screen, 80x25 or more.
  bool showsScreen() const;

 private:
  struct DrawnCell {
    unsigned char code = 0;
    TextColour colour{};
    bool known = false;  // false: the terminal may show anything there
  };

  void forgetDrawnCells();
  void showTooSmall();
  void draw(int row, int column, unsigned char code, TextColour colour);
  int pairOf(TextColour colour);

  std::array<std::array<DrawnCell, ScreenColumns>, ScreenRows> drawn_{};
  bool wholeTerminal_ = true;  // everything must be drawn anew
  int top_ = 0;                // where the screen's first row and column stand
  int left_ = 0;
  bool colours_ = false;
  std::array<std::array<short, 16>, 16> pairs_{};  // by foreground and background; 0: none yet
  short nextPair_ = 1;
};
