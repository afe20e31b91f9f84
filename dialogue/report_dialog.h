// SPDX-License-Identifier: MIT
#pragma once
// What a report box shows and how it is answered, apart from any window or
// terminal: the title and text laid out on a grid of cells inside a frame, the
// buttons, which of them has the focus, and what a key or a click does.

#include <array>
#include <optional>

#include "dialogue/report_request.h"
#include "screen/text_screen.h"

// Lines past these limits are cut: a box never grows wider than the
// calendar's screen, nor taller than it.
constexpr int ReportMaxColumns = 76;
constexpr int ReportMaxTextLines = 10;
// The frame, a blank row above and below the text, the buttons and a blank row under them.
constexpr int ReportMaxRows = ReportMaxTextLines + 6;

struct ReportButton {
  ReportAnswer answer = ReportAnswer::Ok;
  int row = 0;  // rows and columns of the grid count from 0
  int firstColumn = 0;
  int width = 0;
};

struct ReportLayout {
  int columns = 0;
  int rows = 0;
  std::array<std::array<unsigned char, ReportMaxColumns>, ReportMaxRows> characters{};  // code page 437 codes
  std::array<ReportButton, 2> buttons{};
  int buttonCount = 0;
};

// The keys a box answers to, as each front end recognises them. Yes and No
// are Y and N without Ctrl, Alt or the like, in either case.
enum class ReportKey { Other, Enter, Space, Escape, Tab, BackTab, Left, Right, Yes, No };

// What a key press or a click did to the box.
struct ReportStep {
  std::optional<ReportAnswer> answer;
  bool focusMoved = false;  // the box must be drawn again
};

class ReportDialog {
 public:
  // Lays out this request, with the focus on its first button (Yes, or OK).
  void start(const ReportRequest& request);

  const ReportLayout& layout() const { return layout_; }
  const ReportButton& focusedButton() const { return layout_.buttons[focused_]; }
  ReportAnswer refusal() const { return refusalOf(buttons_); }
  // The colours of the cell at this row and column: the focused button's
  // cells in reverse, black on light grey, and the rest as the screen's text.
  TextColour colourAt(int row, int column) const;

  // Enter and Space answer the focused button, Escape refuses, Y and N answer
  // Yes and No; Tab, Shift+Tab and the Left and Right arrows move the focus.
  // A key held down answers nothing with its repeats.
  ReportStep keyPressed(ReportKey key, bool repeated);
  // The left mouse button on the cell at this column and row: a button is
  // answered when it is both pressed and released over it.
  ReportStep mousePressed(int column, int row);
  ReportStep mouseReleased(int column, int row);
  // Puts the focus on this button (from 0, wrapping around), as the page
  // does when one of its buttons gets the browser's focus.
  ReportStep focus(int button);

 private:
  int buttonAt(int column, int row) const;  // -1 for none

  ReportLayout layout_;
  ReportButtons buttons_ = ReportButtons::Ok;
  int focused_ = 0;
  int pressed_ = -1;  // the button under the mouse press, until its release
};

// For front ends that draw the box in the calendar's own cells (the terminal,
// the page): where a box of this layout stands on the 80x25 screen, centred,
// an odd row or column going below or to the right (from 0), and the screen
// with the box's cells written over it.
int reportBoxTop(const ReportLayout& layout);
int reportBoxLeft(const ReportLayout& layout);
void drawReportBox(TextScreen& screen, const ReportDialog& box);
