// SPDX-License-Identifier: MIT
// The mouse's selection: which cells a press, a drag and double and triple
// clicks select, the text they give, which cell a window pixel shows at any
// placement, and what the painter puts when a selection comes and goes.

#include "desktop/cell_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/mouse_selection.h"
#include "desktop/screen_painter.h"

namespace {

// Each string becomes one row from row 1 down, because writeLine moves to the next line after it.
// An empty string therefore still takes up a row.
TextScreen screenOf(const std::vector<std::string>& rows) {
  TextScreen screen;
  for (const std::string& row : rows) writeLine(screen, row);
  return screen;
}

// The expected places below are counted by hand in these rows, so changing a character here shifts
// them. In row 1, "2024.5" fills columns 7 to 12, "-44" 14 to 16 and "&" is column 18. Row 3 stays
// blank, and row 4 is blank from column 20 to 80.
const TextScreen Sample = screenOf({
    "year? 2024.5 -44 &H7E8", "month(1-12)? 11", "",
    "\x9Anter_wegs ---- end   ",  // \x9A: Ü
});

TEST(CellSelection, PressAndDragSelectInReadingOrderWhicheverWayTheDragGoes) {
  struct Case {
    const char* what;
    CellPlace press, current;
    SelectionUnit unit;
    // Always first cell before last in reading order, both ends included, even where the press
    // came after the current cell.
    CellSelection expected;
    std::string text;
  };
  // The screen holds Ü as the single byte 9A, while the expected text has it as the source file
  // spells it, so these rows also check the conversion of characters.
  const Case cases[] = {
      {"along a row", {1, 7}, {1, 10}, SelectionUnit::Cells, {{1, 7}, {1, 10}}, "2024"},
      {"backwards along a row", {1, 10}, {1, 7}, SelectionUnit::Cells, {{1, 7}, {1, 10}}, "2024"},
      {"down: the rest of the first row, the start of the last",
       {1, 18},
       {2, 5},
       SelectionUnit::Cells,
       {{1, 18}, {2, 5}},
       "&H7E8\nmonth"},
      {"up, the same cells", {2, 5}, {1, 18}, SelectionUnit::Cells, {{1, 18}, {2, 5}}, "&H7E8\nmonth"},
      {"whole rows between, an empty one as an empty line",
       {2, 14},
       {4, 5},
       SelectionUnit::Cells,
       {{2, 14}, {4, 5}},
       "11\n\nÜnter"},
      {"blanks at a row's end left out", {4, 17}, {4, 40}, SelectionUnit::Cells, {{4, 17}, {4, 40}}, "end"},
      {"one cell", {1, 1}, {1, 1}, SelectionUnit::Cells, {{1, 1}, {1, 1}}, "y"},
      {"a word: letters, digits and . _ -", {1, 9}, {1, 9}, SelectionUnit::Words, {{1, 7}, {1, 12}}, "2024.5"},
      {"a minus starts a word", {1, 15}, {1, 15}, SelectionUnit::Words, {{1, 14}, {1, 16}}, "-44"},
      {"& is not a word character", {1, 20}, {1, 20}, SelectionUnit::Words, {{1, 19}, {1, 22}}, "H7E8"},
      {"accented letters and _", {4, 3}, {4, 3}, SelectionUnit::Words, {{4, 1}, {4, 10}}, "Ünter_wegs"},
      {"one other character", {1, 5}, {1, 5}, SelectionUnit::Words, {{1, 5}, {1, 5}}, "?"},
      {"a run of blanks", {4, 24}, {4, 24}, SelectionUnit::Words, {{4, 20}, {4, 80}}, ""},
      {"a minus between digits", {2, 8}, {2, 8}, SelectionUnit::Words, {{2, 7}, {2, 10}}, "1-12"},
      {"words dragged backwards, whole at both ends",
       {2, 3},
       {1, 8},
       SelectionUnit::Words,
       {{1, 7}, {2, 5}},
       "2024.5 -44 &H7E8\nmonth"},
      {"a line", {2, 4}, {2, 4}, SelectionUnit::Lines, {{2, 1}, {2, 80}}, "month(1-12)? 11"},
      {"lines dragged up",
       {2, 4},
       {1, 70},
       SelectionUnit::Lines,
       {{1, 1}, {2, 80}},
       "year? 2024.5 -44 &H7E8\nmonth(1-12)? 11"},
      {"past the screen: the nearest cell", {25, 80}, {30, 90}, SelectionUnit::Cells, {{25, 80}, {25, 80}}, ""},
      {"no cell: nothing", {0, 0}, {1, 1}, SelectionUnit::Cells, {}, ""},
  };
  for (const Case& c : cases) {
    const CellSelection selection = selectCells(Sample, c.press, c.current, c.unit);
    EXPECT_EQ(selection, c.expected) << c.what;
    // The text is taken from the selection just computed, not from the expected one, so a wrong
    // selection usually fails both checks.
    EXPECT_EQ(textOfSelection(Sample, selection), c.text) << c.what;
  }
}

TEST(CellSelection, WordsOfARunOfPunctuation) {
  // Column 13 is the second of the four dashes in columns 12 to 15, so the word has to grow in
  // both directions.
  const CellSelection dashes = selectCells(Sample, {4, 13}, {4, 13}, SelectionUnit::Words);
  EXPECT_EQ(textOfSelection(Sample, dashes), "----");  // - is a word character
  const TextScreen stars = screenOf({"a ***b"});
  // The stars are columns 3 to 5 and the press is on the middle one. The run stops at the blank on
  // its left and at the letter on its right.
  EXPECT_EQ(textOfSelection(stars, selectCells(stars, {1, 4}, {1, 4}, SelectionUnit::Words)), "***");
}

TEST(CellSelection, PixelsToCellsAtWholeScalesFilledShrunkAndBesideTheScreen) {
  struct Case {
    int width, height, x, y;
    CellPlace expected;
  };
  // Worked for the first row at scale 3: a cell is 24x48 window pixels, x = 239 gives 239 / 24 =
  // 9, so column 10, and y = 194 less the 50 above the screen gives 144 / 48 = 3, so row 4. One
  // pixel further right and one up is column 11, row 3. Filled to 1229x768, x 615 is screen pixel
  // 615 * 640 / 1229 = 320, so column 41.
  const Case cases[] = {
      {640, 400, 0, 0, {1, 1}},
      {640, 400, 7, 15, {1, 1}},
      {640, 400, 8, 16, {2, 2}},
      {640, 400, 639, 399, {25, 80}},
      {1920, 1300, 24 * 9 + 23, 50 + 48 * 3, {4, 10}},  // scale 3, centred at (0, 50)
      {1920, 1300, 24 * 9 + 24, 50 + 48 * 3 - 1, {3, 11}},
      {1920, 1300, 10, 10, {1, 1}},  // in the black around it: the nearest cell
      {1920, 1300, 1919, 1299, {25, 80}},
      {1920, 1300, -50, 700, {14, 1}},  // left of the window during a drag
      {1366, 768, 68 + 1228, 767, {25, 80}},  // filled: 1229x768 from x 68
      {1366, 768, 68 + 615, 384, {13, 41}},
      {320, 200, 4, 8, {2, 2}},         // shrunk to half: 4x8 pixels a cell
      {320, 200, 3, 7, {1, 1}},
      {300, 200, 299, 6 + 186, {25, 80}},  // shrunk, centred 6 down
      {0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellAtPixel(placeScreen(c.width, c.height), c.x, c.y), c.expected)
        << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

TEST(CellSelection, ShownInReverseVideoOnlyWhereSelected) {
  // Four cells across a row's end: the last two of row 1 and the first two of row 2.
  const TextScreen shown = withSelectionShown(Sample, {{1, 79}, {2, 2}});
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& before = Sample.cells[row - 1][column - 1];
      const Cell& after = shown.cells[row - 1][column - 1];
      const bool selected = (row == 1 && column >= 79) || (row == 2 && column <= 2);
      EXPECT_EQ(after.character, before.character);
      EXPECT_EQ(after.colour, (selected ? TextColour{Black, LightGrey} : before.colour)) << row << "," << column;
    }
  }
  // An empty selection must leave each cell as it was, as the painter is given this screen in
  // either case.
  EXPECT_TRUE(sameCells(withSelectionShown(Sample, {}), Sample));
}

TEST(MouseSelection, ClicksCountIntoWordsAndLinesOnOneCellWithinTheTime) {
  struct Case {
    const char* what;
    std::vector<std::pair<CellPlace, std::uint32_t>> presses;
    std::optional<std::string> text;  // what the last release gives
  };
  // Presses 300 apart still count together and 401 apart no longer do. Across the wrap, 0x20 -
  // 0xFFFFFF00 in 32-bit unsigned arithmetic is 0x120 = 288, which is in time; a signed or wider
  // difference would break that case.
  const Case cases[] = {
      {"a click alone selects nothing", {{{1, 8}, 1000}}, std::nullopt},
      {"double", {{{1, 8}, 1000}, {{1, 8}, 1300}}, "2024.5"},
      {"triple", {{{1, 8}, 1000}, {{1, 8}, 1300}, {{1, 8}, 1600}}, "year? 2024.5 -44 &H7E8"},
      {"a fourth starts over", {{{1, 8}, 1000}, {{1, 8}, 1300}, {{1, 8}, 1600}, {{1, 8}, 1700}}, std::nullopt},
      {"too slow", {{{1, 8}, 1000}, {{1, 8}, 1401}}, std::nullopt},
      {"on another cell", {{{1, 8}, 1000}, {{1, 9}, 1100}}, std::nullopt},
      {"across the clock's wrap", {{{1, 8}, 0xFFFFFF00U}, {{1, 8}, 0x20}}, "2024.5"},
  };
  for (const Case& c : cases) {
    // A new object for each case, so that no click count or time carries over from the one before.
    MouseSelection mouse;
    std::optional<std::string> text;
    for (const auto& [cell, time] : c.presses) {
      mouse.press(Sample, cell, time);
      // Overwritten at each release, so only the last one is compared: a triple click passes
      // through the word before it gives the line.
      text = mouse.release(Sample);
    }
    EXPECT_EQ(text, c.text) << c.what;
  }
}

TEST(MouseSelection, ADragSelectsOnceItLeavesThePressedCellAndTheHighlightGoesWhenTheScreenChanges) {
  MouseSelection mouse;
  // press, drag and follow return whether the selection shown has changed. Here nothing was
  // selected before and a press alone selects nothing.
  EXPECT_FALSE(mouse.press(Sample, {1, 7}, 0));
  EXPECT_FALSE(mouse.drag(Sample, {1, 7}));
  EXPECT_TRUE(mouse.selection().empty());
  // Leaving the pressed cell is what starts the selection. From then on, coming back to that cell
  // selects it instead of cancelling.
  EXPECT_TRUE(mouse.drag(Sample, {1, 8}));
  EXPECT_TRUE(mouse.drag(Sample, {1, 7}));  // back: that one cell
  EXPECT_EQ(mouse.selection(), (CellSelection{{1, 7}, {1, 7}}));
  EXPECT_TRUE(mouse.drag(Sample, {1, 10}));
  EXPECT_FALSE(mouse.drag(Sample, {1, 10}));
  // The release hands over the text but keeps the selection shown, which is why follow still has
  // something to take away below.
  EXPECT_EQ(mouse.release(Sample), "2024");
  EXPECT_FALSE(mouse.drag(Sample, {2, 10}));  // the button is up
  EXPECT_FALSE(mouse.follow(Sample));
  TextScreen typed = Sample;
  typed.cursorRow = 9;  // the cursor alone moved: the cells are the same
  EXPECT_FALSE(mouse.follow(typed));
  writeText(typed, "x");  // anywhere on the screen
  // The new character is in row 9, far from the selected cells in row 1, and still ends the
  // selection.
  EXPECT_TRUE(mouse.follow(typed));
  EXPECT_TRUE(mouse.selection().empty());
  // A new press takes a shown selection away.
  mouse.press(Sample, {1, 1}, 5000);
  mouse.drag(Sample, {1, 3});
  mouse.release(Sample);
  // True although this press selects nothing itself, because the highlight of columns 1 to 3 goes.
  // The time 9000 is too long after 5000 to count as a second click.
  EXPECT_TRUE(mouse.press(Sample, {2, 2}, 9000));
  EXPECT_TRUE(mouse.selection().empty());
  // A screen that changes during the drag ends it: the release owns nothing.
  mouse.drag(Sample, {2, 5});
  // The drag was on Sample, and typed differs from it by one character.
  EXPECT_TRUE(mouse.follow(typed));
  EXPECT_EQ(mouse.release(typed), std::nullopt);
}

// Records where the painter puts pixels.
class PutRecorder final : public PixelTarget {
 public:
  // One block of memory serves all strips, so a strip's pixels are good only until the next call.
  // The area is remembered here because put is not told what it puts.
  PixelBuffer strip(int left, int top, int width, int height) override {
    memory_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    area_ = {left, top, width, height};
    return PixelBuffer{memory_.data(), left, top, width, height, width * 4, {4, 0xFF0000, 0x00FF00, 0x0000FF}};
  }
  // Records the latest strip only; a strip that is never put leaves no trace.
  void put() override { puts.push_back(area_); }
  void clear() override {}
  std::vector<PixelArea> puts;

 private:
  std::vector<unsigned char> memory_;
  PixelArea area_;
};

TEST(MouseSelection, ThePainterPutsExactlyTheCellsWhoseLookChanges) {
  PutRecorder window;
  // At 640x400 the scale is 1, so a cell is 8x16 window pixels and the rectangles below can be
  // counted directly.
  ScreenPainter painter(window, 640, 400);
  painter.paint(Sample, false);
  // The first paint has to draw the screen from nothing; its puts are dropped so that only the
  // later changes are counted.
  window.puts.clear();
  // Selected: row 1 from column 79, row 2 to column 2 (blank cells too).
  const CellSelection selection{{1, 79}, {2, 2}};
  painter.paint(withSelectionShown(Sample, selection), false);
  // Neighbouring cells of a row go out as one strip: columns 79 and 80 start at x = 78 * 8 = 624
  // and are 16 wide, and row 2 starts at y = 16. The two rows stay separate puts, top first, and
  // the comparison depends on that order.
  EXPECT_EQ(window.puts, (std::vector<PixelArea>{{78 * 8, 0, 16, 16}, {0, 16, 16, 16}}));
  window.puts.clear();
  painter.paint(withSelectionShown(Sample, selection), false);
  // The painter compares with what it last painted, so an equal screen costs no put.
  EXPECT_TRUE(window.puts.empty());
  // Unselected: the same cells back, the rest untouched.
  painter.paint(Sample, false);
  EXPECT_EQ(window.puts, (std::vector<PixelArea>{{78 * 8, 0, 16, 16}, {0, 16, 16, 16}}));
}

}  // namespace
