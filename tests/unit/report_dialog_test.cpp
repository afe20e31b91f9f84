// SPDX-License-Identifier: MIT
#include "dialogue/report_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The box as text, the frame drawn with + - | so that a failure reads well.
std::vector<std::string> rowsOf(const ReportLayout& layout) {
  // Works on the cells of the layout alone, so the expected boxes in the tests can be written as
  // plain strings.
  std::vector<std::string> rows;
  for (int row = 0; row < layout.rows; ++row) {
    std::string text;
    for (int column = 0; column < layout.columns; ++column) {
      // The frame codes lie above 127. In a signed char they would turn negative and miss the
      // cases below.
      const unsigned char code = layout.characters[row][column];
      switch (code) {
        // The four corners share one sign, so the resulting text shows that a corner is there but
        // not which of the four it is.
        case 218:
        case 191:
        case 192:
        case 217:
          text += '+';
          break;
        case 196:
          text += '-';
          break;
        case 179:
          text += '|';
          break;
        default:
          text += static_cast<char>(code);
      }
    }
    rows.push_back(text);
  }
  return rows;
}

// The tests below get their dialogs from here, already started, since layout, focus and key
// handling are examined only after start.
ReportDialog started(const char* title, const char* text, ReportButtons buttons) {
  ReportDialog dialog;
  dialog.start(ReportRequest(title, text, buttons));
  return dialog;
}

TEST(ReportLayout, FramesTheTitleTextAndButtons) {
  const ReportDialog dialog = started(
      "Unhandled Error #9", "Line: 106 (in main module)\nSubscript out of range\nContinue?", ReportButtons::YesNo);
  // The longest line has 26 characters; two blanks on either side make 30, and the frame makes 32.
  // The title with a blank at each end takes 20 of the 30, leaving five dashes on both sides.
  EXPECT_EQ(rowsOf(dialog.layout()), (std::vector<std::string>{
                                         "+----- Unhandled Error #9 -----+",
                                         "|                              |",
                                         "|  Line: 106 (in main module)  |",
                                         "|  Subscript out of range      |",
                                         "|  Continue?                   |",
                                         "|                              |",
                                         "|       [ Yes ]   [ No ]       |",
                                         "|                              |",
                                         "+------------------------------+",
                                     }));
  const ReportLayout& layout = dialog.layout();
  // Checked with ASSERT because the next lines index both buttons.
  ASSERT_EQ(layout.buttonCount, 2);
  EXPECT_EQ(layout.buttons[0].answer, ReportAnswer::Yes);
  EXPECT_EQ(layout.buttons[1].answer, ReportAnswer::No);
  EXPECT_EQ(dialog.focusedButton().answer, ReportAnswer::Yes);
}

TEST(ReportLayout, AnOkBoxIsAsWideAsItsTitleNeeds) {
  const ReportDialog dialog = started("Critical Error #1", "Out of memory", ReportButtons::Ok);
  // Here the title decides the width: 17 characters, a blank at each end and two dashes on both
  // sides make 23, where the text would need only 17. The button leaves 17 columns over, and the
  // odd one goes to its right.
  EXPECT_EQ(rowsOf(dialog.layout()), (std::vector<std::string>{
                                         "+-- Critical Error #1 --+",
                                         "|                       |",
                                         "|  Out of memory        |",
                                         "|                       |",
                                         "|        [ OK ]         |",
                                         "|                       |",
                                         "+-----------------------+",
                                     }));
  // With a single button, refusing the box gives the same answer as accepting it.
  EXPECT_EQ(dialog.refusal(), ReportAnswer::Ok);
}

TEST(ReportLayout, StaysWithinTheCalendarsScreen) {
  // 159 characters on one line, and a text of more lines than a box shows.
  const std::string longLine(159, 'x');
  std::string manyLines;
  for (int i = 0; i < 30; ++i) manyLines += "ab\n";
  for (const std::string& text : {longLine, manyLines}) {
    SCOPED_TRACE(text);
    // The title is long as well, at 63 characters, so width is pressed from the title and the text
    // together.
    const ReportDialog dialog = started(std::string(63, 't').c_str(), text.c_str(), ReportButtons::YesNo);
    const ReportLayout& layout = dialog.layout();
    EXPECT_LE(layout.columns, ReportMaxColumns);
    EXPECT_LE(layout.rows, ReportMaxRows);
    const std::vector<std::string> rows = rowsOf(layout);
    for (const std::string& row : rows) {
      EXPECT_EQ(row.size(), static_cast<std::size_t>(layout.columns));
      EXPECT_EQ(row.front(), row.back()) << "the frame is closed on the right";
    }
    // Text lines may be cut to fit, but the buttons must survive. This also ties a button's row
    // number to the rows of the drawn characters, which mouse hits depend on.
    EXPECT_NE(rows[layout.buttons[0].row].find("[ Yes ]"), std::string::npos);
  }
}

TEST(ReportLayout, AnEmptyTitleLeavesTheFrameWhole) {
  const ReportDialog dialog = started("", "Continue?", ReportButtons::YesNo);
  const std::string top = rowsOf(dialog.layout()).front();
  // The expected edge takes its length from the box itself, so the test says nothing about the
  // width. It does fail if the blanks that surround a title are drawn around an empty one.
  std::string frame(top.size(), '-');
  frame.front() = frame.back() = '+';
  EXPECT_EQ(top, frame);
}

// One sequence of keys pressed in a fresh box. An empty answer means that the last key must leave
// the box open.
struct KeyCase {
  const char* name;
  ReportButtons buttons;
  std::vector<ReportKey> keys;
  std::optional<ReportAnswer> answer;  // of the last key
  ReportAnswer focused;                // afterwards
};

class ReportKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ReportKeys, AnswerOrMoveTheFocus) {
  const KeyCase& c = GetParam();
  ReportDialog dialog = started("t", "text", c.buttons);
  ReportStep step;
  for (std::size_t i = 0; i < c.keys.size(); ++i) {
    // The false says that this is a fresh press and not the repeat of a held key.
    step = dialog.keyPressed(c.keys[i], false);
    // Keys before the last may only move the focus. An early answer would end the box, and the
    // rest of the sequence would mean nothing.
    if (i + 1 < c.keys.size()) {
      ASSERT_FALSE(step.answer) << "key " << i << " answered already";
    }
  }
  EXPECT_EQ(step.answer, c.answer);
  // The focus is checked even after an answer, because the two can differ: Escape answers No while
  // the focus stays on Yes.
  EXPECT_EQ(dialog.focusedButton().answer, c.focused);
}

// Short names for the table below. Yes and No mean the answers here, so the Y and N keys have to
// be written as ReportKey::Yes and ReportKey::No.
constexpr auto Yes = ReportAnswer::Yes;
constexpr auto No = ReportAnswer::No;
constexpr auto Ok = ReportAnswer::Ok;
constexpr auto YesNo = ReportButtons::YesNo;
constexpr auto Enter = ReportKey::Enter;
constexpr auto Space = ReportKey::Space;
constexpr auto Escape = ReportKey::Escape;
constexpr auto Tab = ReportKey::Tab;
constexpr auto BackTab = ReportKey::BackTab;
constexpr auto Left = ReportKey::Left;
constexpr auto Right = ReportKey::Right;
constexpr auto Other = ReportKey::Other;

// Enter answers with the focused button: in TabThenEnter the Tab moves from Yes to No, and Enter
// then gives No. With two buttons, Left from the first wraps to the last. In the OK box the Y key
// has no button to answer with, and Tab comes back to the same one. The case names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReportKeys,
    testing::Values(KeyCase{"EnterAnswersYesAtFirst", YesNo, {Enter}, Yes, Yes},
                    KeyCase{"Space", YesNo, {Space}, Yes, Yes}, KeyCase{"EscapeAnswersNo", YesNo, {Escape}, No, Yes},
                    KeyCase{"Y", YesNo, {ReportKey::Yes}, Yes, Yes}, KeyCase{"N", YesNo, {ReportKey::No}, No, Yes},
                    KeyCase{"TabThenEnter", YesNo, {Tab, Enter}, No, No},
                    KeyCase{"TabWrapsAround", YesNo, {Tab, Tab}, std::nullopt, Yes},
                    KeyCase{"BackTabGoesBack", YesNo, {BackTab}, std::nullopt, No},
                    KeyCase{"RightThenLeft", YesNo, {Right, Left}, std::nullopt, Yes},
                    KeyCase{"LeftWrapsAround", YesNo, {Left}, std::nullopt, No},
                    KeyCase{"OtherKeysDoNothing", YesNo, {Other, Other}, std::nullopt, Yes},
                    KeyCase{"OkBoxEnter", ReportButtons::Ok, {Enter}, Ok, Ok},
                    KeyCase{"OkBoxEscape", ReportButtons::Ok, {Escape}, Ok, Ok},
                    KeyCase{"OkBoxHasNoYes", ReportButtons::Ok, {ReportKey::Yes, Tab}, std::nullopt, Ok}),
    [](const testing::TestParamInfo<KeyCase>& testCase) { return std::string(testCase.param.name); });

TEST(ReportKeys, AHeldKeyAnswersNothingWithItsRepeats) {
  ReportDialog dialog = started("t", "text", YesNo);
  // Enter and Escape are ignored as repeats, so a key still held down when the box appears cannot
  // answer it. Tab may repeat, since moving the focus decides nothing.
  EXPECT_FALSE(dialog.keyPressed(Enter, true).answer);
  EXPECT_FALSE(dialog.keyPressed(Escape, true).answer);
  EXPECT_TRUE(dialog.keyPressed(Tab, true).focusMoved);
}

TEST(ReportMouse, AButtonAnswersWhenPressedAndReleasedOverIt) {
  ReportDialog dialog = started("t", "text", YesNo);
  // Copies, so the positions stay fixed whatever the dialog does during the clicks below.
  const ReportButton yes = dialog.layout().buttons[0];
  const ReportButton no = dialog.layout().buttons[1];

  // Pressed on No, released on Yes: nothing, but No took the focus.
  EXPECT_TRUE(dialog.mousePressed(no.firstColumn, no.row).focusMoved);
  // An answer needs press and release on the same button; the release alone does not count for
  // Yes.
  EXPECT_FALSE(dialog.mouseReleased(yes.firstColumn, yes.row).answer);
  EXPECT_EQ(dialog.focusedButton().answer, No);

  // Between the buttons and beside them: nothing.
  EXPECT_FALSE(dialog.mousePressed(yes.firstColumn + yes.width, yes.row).focusMoved);
  EXPECT_FALSE(dialog.mouseReleased(yes.firstColumn + yes.width, yes.row).answer);
  EXPECT_FALSE(dialog.mousePressed(yes.firstColumn, yes.row - 1).focusMoved);
  EXPECT_FALSE(dialog.mouseReleased(yes.firstColumn, yes.row - 1).answer);

  // Pressed on the last column and released on the first: the two points need not be the same
  // cell, only the same button. The press by itself answers nothing.
  EXPECT_FALSE(dialog.mousePressed(yes.firstColumn + yes.width - 1, yes.row).answer);
  EXPECT_EQ(dialog.mouseReleased(yes.firstColumn, yes.row).answer, Yes);
}

}  // namespace
