// SPDX-License-Identifier: MIT
#include "dialogue/report_dialog.h"

#include <algorithm>
#include <string_view>

namespace {

// The single-line frame of code page 437.
constexpr unsigned char TopLeft = 218;
constexpr unsigned char TopRight = 191;
constexpr unsigned char BottomLeft = 192;
constexpr unsigned char BottomRight = 217;
constexpr unsigned char Horizontal = 196;
constexpr unsigned char Vertical = 179;

constexpr int Margin = 2;     // blank columns between the frame and the text
constexpr int ButtonGap = 3;  // blank columns between two buttons
// 76 - 2 - 4 = 70 characters of a text line fit; the rest of a longer line is cut.
constexpr int MaxTextWidth = ReportMaxColumns - 2 - 2 * Margin;
// The title stands in the top line of the frame, with a blank on each side
// and at least two lines of the frame to its left and right.
constexpr int TitleFrame = 6;
constexpr int MaxTitleWidth = ReportMaxColumns - 2 - TitleFrame;

// The length of the label is also the button's width, both for drawing and for clicks: 7 for Yes,
// 6 for No and OK.
std::string_view labelOf(ReportAnswer answer) {
  switch (answer) {
    case ReportAnswer::Yes:
      return "[ Yes ]";
    case ReportAnswer::No:
      return "[ No ]";
    case ReportAnswer::Ok:
      break;
  }
  return "[ OK ]";
}

int widthOf(std::string_view text, int limit) { return std::min(static_cast<int>(text.size()), limit); }

// Checks no bounds: width must not exceed the text's length, which widthOf ensures, and the run
// must fit in the grid row.
void put(ReportLayout& layout, int row, int column, std::string_view text, int width) {
  for (int i = 0; i < width; ++i) layout.characters[row][column + i] = static_cast<unsigned char>(text[i]);
}

}  // namespace

// Measures first and draws second, since the frame, the title and the buttons are all placed from
// the final width. The whole state is reset, so one object can serve one report after another.
void ReportDialog::start(const ReportRequest& request) {
  buttons_ = request.buttons;
  focused_ = 0;
  pressed_ = -1;
  layout_ = ReportLayout{};
  ReportLayout& layout = layout_;

  // Views into the request's text, used only during this call; the layout receives copies of the
  // characters.
  std::array<std::string_view, ReportMaxTextLines> lines;
  int lineCount = 0;
  std::string_view rest = request.text;
  // An empty text still gives one empty line, and so does a line break at the very end. Lines
  // after the tenth are dropped.
  while (lineCount < ReportMaxTextLines) {
    const std::size_t end = rest.find('\n');
    lines[lineCount++] = rest.substr(0, end);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  const std::string_view title = request.title;

  if (request.buttons == ReportButtons::YesNo) {
    layout.buttons[0].answer = ReportAnswer::Yes;
    layout.buttons[1].answer = ReportAnswer::No;
    layout.buttonCount = 2;
  } else {
    layout.buttons[0].answer = ReportAnswer::Ok;
    layout.buttonCount = 1;
  }
  // Yes and No need 3 + 7 + 6 = 16 columns, OK alone 6.
  int buttonsWidth = ButtonGap * (layout.buttonCount - 1);
  for (int i = 0; i < layout.buttonCount; ++i) {
    layout.buttons[i].width = static_cast<int>(labelOf(layout.buttons[i].answer).size());
    buttonsWidth += layout.buttons[i].width;
  }

  // The title may run over the margins, so their 4 columns are taken off its need. A title of 20
  // gives inner 22 and 28 columns: corner, two lines, blank, title, blank, two lines, corner. Both
  // limits lead to at most inner 70, which makes the full 76 columns.
  int inner = std::max(buttonsWidth, widthOf(title, MaxTitleWidth) + TitleFrame - 2 * Margin);
  for (int i = 0; i < lineCount; ++i) inner = std::max(inner, widthOf(lines[i], MaxTextWidth));
  layout.columns = inner + 2 * Margin + 2;
  // One text line gives 7 rows: the text on row 2, the buttons on row 4, the frame on rows 0 and
  // 6.
  layout.rows = lineCount + 6;

  for (int row = 0; row < layout.rows; ++row) {
    const bool edge = row == 0 || row == layout.rows - 1;
    auto& cells = layout.characters[row];
    std::fill_n(cells.begin(), layout.columns, edge ? Horizontal : ' ');
    cells[0] = edge ? (row == 0 ? TopLeft : BottomLeft) : Vertical;
    cells[layout.columns - 1] = edge ? (row == 0 ? TopRight : BottomRight) : Vertical;
  }
  if (!title.empty()) {
    const int width = widthOf(title, MaxTitleWidth);
    // With an odd number of spare columns the extra one falls to the right of the title.
    const int first = (layout.columns - width) / 2;
    layout.characters[0][first - 1] = ' ';
    layout.characters[0][first + width] = ' ';
    put(layout, 0, first, title, width);
  }
  for (int i = 0; i < lineCount; ++i) put(layout, 2 + i, 1 + Margin, lines[i], widthOf(lines[i], MaxTextWidth));

  int column = (layout.columns - buttonsWidth) / 2;
  for (int i = 0; i < layout.buttonCount; ++i) {
    ReportButton& button = layout.buttons[i];
    button.row = layout.rows - 3;
    button.firstColumn = column;
    put(layout, button.row, column, labelOf(button.answer), button.width);
    column += button.width + ButtonGap;
  }
}

ReportStep ReportDialog::keyPressed(ReportKey key, bool repeated) {
  const bool yesNo = buttons_ == ReportButtons::YesNo;
  switch (key) {
    case ReportKey::Tab:
    case ReportKey::Right:
      return focus(focused_ + 1);
    case ReportKey::BackTab:
    case ReportKey::Left:
      return focus(focused_ - 1);
    default:
      break;
  }
  // Focus keys are handled above this test, so holding Tab keeps moving the focus, while a held
  // Enter cannot answer again.
  if (repeated) return {};
  switch (key) {
    case ReportKey::Enter:
    case ReportKey::Space:
      return ReportStep{focusedButton().answer};
    case ReportKey::Escape:
      return ReportStep{refusal()};
    case ReportKey::Yes:
      // An OK box ignores Y and N.
      return yesNo ? ReportStep{ReportAnswer::Yes} : ReportStep{};
    case ReportKey::No:
      return yesNo ? ReportStep{ReportAnswer::No} : ReportStep{};
    default:
      return {};
  }
}

// A press beside the buttons forgets any earlier press and leaves the focus where it is.
ReportStep ReportDialog::mousePressed(int column, int row) {
  pressed_ = buttonAt(column, row);
  return pressed_ >= 0 ? focus(pressed_) : ReportStep{};
}

ReportStep ReportDialog::mouseReleased(int column, int row) {
  const int pressed = pressed_;
  // Cleared before the test, so that each press counts for one release at most, wherever that
  // release lands.
  pressed_ = -1;
  if (pressed < 0 || buttonAt(column, row) != pressed) return {};
  return ReportStep{layout_.buttons[pressed].answer};
}

TextColour ReportDialog::colourAt(int row, int column) const {
  const ReportButton& button = focusedButton();
  const bool focused = row == button.row && column >= button.firstColumn && column < button.firstColumn + button.width;
  return focused ? TextColour{Black, LightGrey} : TextColour{};
}

int ReportDialog::buttonAt(int column, int row) const {
  for (int i = 0; i < layout_.buttonCount; ++i) {
    const ReportButton& button = layout_.buttons[i];
    if (row == button.row && column >= button.firstColumn && column < button.firstColumn + button.width) return i;
  }
  return -1;
}

// The second addition handles steps to the left: with two buttons, -1 becomes (-1 + 2) % 2 = 1.
// With one button each step lands on 0 again, and no redraw is asked for. Needs a started box, as
// the count is 0 before that.
ReportStep ReportDialog::focus(int button) {
  const int count = layout_.buttonCount;
  const int wrapped = (button % count + count) % count;
  if (wrapped == focused_) return {};
  focused_ = wrapped;
  return {std::nullopt, true};
}

// A box of 8 rows has (25 - 8) / 2 = 8 rows above it and 9 below.
int reportBoxTop(const ReportLayout& layout) { return (ScreenRows - layout.rows) / 2; }
int reportBoxLeft(const ReportLayout& layout) { return (ScreenColumns - layout.columns) / 2; }

// Writes cells only, leaving the screen's cursor and print area alone. The largest box, 16 rows by
// 76 columns, starts at row 4 and column 2, so the indices stay on the screen.
void drawReportBox(TextScreen& screen, const ReportDialog& box) {
  const ReportLayout& layout = box.layout();
  const int top = reportBoxTop(layout);
  const int left = reportBoxLeft(layout);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      screen.cells[top + row][left + column] = Cell{layout.characters[row][column], box.colourAt(row, column)};
    }
  }
}
