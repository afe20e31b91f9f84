// SPDX-License-Identifier: MIT
// What the screen's painter puts into a window held in memory: only the
// cells whose look changed, a row's run of them at a time, never a blank
// row; and whatever happened to the window (a new size, a part uncovered),
// its pixels are those of the screen drawn whole.

#include "desktop/screen_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/glyph_painting.h"
#include "desktop/shrunk_screen.h"
#include "screen/font_8x16.h"

namespace {

constexpr PixelFormat Format{4, 0xFF0000, 0x00FF00, 0x0000FF};

// A window's pixels in memory, black when made or cleared, and each put.
class MemoryWindow final : public PixelTarget {
 public:
  MemoryWindow(int width, int height) { resize(width, height); }

  void resize(int width, int height) {
    width_ = width;
    height_ = height;
    window_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  }

  PixelBuffer strip(int left, int top, int width, int height) override {
    strip_.assign(static_cast<std::size_t>(width) * height * 4, 0x5A);  // never black: every pixel must be painted
    buffer_ = PixelBuffer{strip_.data(), left, top, width, height, width * 4, Format};
    return buffer_;
  }
  void put() override {
    puts.push_back(PixelArea{buffer_.left, buffer_.top, buffer_.width, buffer_.height});
    for (int y = 0; y < buffer_.height; ++y) {
      for (int x = 0; x < buffer_.width; ++x) {
        const int wx = buffer_.left + x, wy = buffer_.top + y;
        ASSERT_TRUE(wx >= 0 && wy >= 0 && wx < width_ && wy < height_) << "a put past the window";
        std::copy_n(buffer_.at(wx, wy), 4, &window_[(static_cast<std::size_t>(wy) * width_ + wx) * 4]);
      }
    }
  }
  void clear() override {
    std::fill(window_.begin(), window_.end(), 0);
    ++clears;
  }
  // The server clears an uncovered part to black.
  void uncover(const PixelArea& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        std::fill_n(&window_[(static_cast<std::size_t>(y) * width_ + x) * 4], 4, 0);
      }
    }
  }

  const std::vector<unsigned char>& pixels() const { return window_; }
  std::vector<PixelArea> puts;
  int clears = 0;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> window_;
  std::vector<unsigned char> strip_;
  PixelBuffer buffer_;
};

// The screen drawn whole into a black window of this size at its whole
// scale, as a fresh window would show it.
// The first pixel, as "x,y", where two windows of this width differ.
std::string firstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int width) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); i += 4) {
    if (!std::equal(&a[i], &a[i] + 4, &b[i]))
      return std::to_string(i / 4 % width) + "," + std::to_string(i / 4 / width);
  }
  return a.size() == b.size() ? "none" : "sizes differ";
}

std::vector<unsigned char> drawnWhole(const TextScreen& screen, bool cursorLit, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  const PixelBuffer buffer{pixels.data(), 0, 0, width, height, width * 4, Format};
  const ScreenPlacement placement = placeScreen(width, height);
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = screen.cells[row - 1][column - 1];
      const bool cursor = cursorLit && row == screen.cursorRow && column == screen.cursorColumn;
      paintGlyph(buffer, placement.left + (column - 1) * GlyphWidth * placement.scale,
                 placement.top + (row - 1) * GlyphHeight * placement.scale, cell.character, cell.colour, cursor,
                 placement.scale);
    }
  }
  return pixels;
}

TextScreen screenWith(std::string_view text) {
  TextScreen screen;
  writeText(screen, text);
  return screen;
}

TEST(ScreenPainter, AFreshWindowGetsItsTextRowsAloneAndAKeyTheRunOfCellsItChanged) {
  MemoryWindow window(640, 400);
  ScreenPainter painter(window, 640, 400);
  TextScreen screen = screenWith("year? ");  // the cursor stands in column 7
  painter.paint(screen, true);
  // "year?" and the cursor: one run of row 1, none of the blank rows.
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], (PixelArea{0, 0, 7 * 8, 16}));
  EXPECT_EQ(window.pixels(), drawnWhole(screen, true, 640, 400));

  // A typed 2: its cell and the cursor's new one, 16x16 pixels.
  window.puts.clear();
  writeText(screen, "2");
  painter.paint(screen, true);
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], (PixelArea{6 * 8, 0, 16, 16}));

  // The blink: the cursor's cell alone.
  window.puts.clear();
  painter.paint(screen, false);
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], (PixelArea{7 * 8, 0, 8, 16}));
  EXPECT_EQ(window.pixels(), drawnWhole(screen, false, 640, 400));

  // Nothing changed: nothing put; a blank written over a blank neither.
  window.puts.clear();
  painter.paint(screen, false);
  writeText(screen, "   ");
  screen.cursorColumn = 8;
  painter.paint(screen, false);
  EXPECT_TRUE(window.puts.empty());
}

// Whatever happens to the window, what it shows ends up as the screen drawn
// whole: text erased is put black, a new size is cleared and drawn at its
// scale, an uncovered part gets back what stood there.
TEST(ScreenPainter, TheWindowAlwaysEndsUpShowingTheScreenDrawnWhole) {
  MemoryWindow window(640, 400);
  ScreenPainter painter(window, 640, 400);
  TextScreen screen = screenWith("year? 2024");
  lineEnd(screen);
  writeText(screen, "month(1-12)? ");
  painter.paint(screen, true);

  writeText(screen, "13");
  screen.cells[0][6].character = ' ';  // a character erased
  painter.paint(screen, true);
  EXPECT_EQ(window.pixels(), drawnWhole(screen, true, 640, 400));

  window.resize(1400, 800);
  painter.resize(1400, 800);
  EXPECT_EQ(window.clears, 1);
  EXPECT_EQ(painter.scale(), 2);
  window.puts.clear();
  painter.paint(screen, true);
  EXPECT_EQ(window.puts.size(), 2u) << "the two rows of text";
  EXPECT_EQ(firstDifference(window.pixels(), drawnWhole(screen, true, 1400, 800), 1400), "none");

  const PixelArea covered{60 + 3 * 16, 10, 200, 40};
  window.uncover(covered);
  painter.exposed(covered);
  painter.paint(screen, false);
  EXPECT_EQ(firstDifference(window.pixels(), drawnWhole(screen, false, 1400, 800), 1400), "none");

  // Uncovered whole, as when the window is first shown: only its two rows of
  // text are put back.
  window.uncover(PixelArea{0, 0, 1400, 800});
  painter.exposed(PixelArea{0, 0, 1400, 800});
  window.puts.clear();
  painter.paint(screen, false);
  EXPECT_EQ(window.puts.size(), 2u);
  EXPECT_EQ(firstDifference(window.pixels(), drawnWhole(screen, false, 1400, 800), 1400), "none");
}

// The screen filled between whole scales, as a window of this size shows it
// drawn whole.
std::vector<unsigned char> filledWhole(const TextScreen& screen, bool cursorLit, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  const PixelBuffer buffer{pixels.data(), 0, 0, width, height, width * 4, Format};
  ShrunkScreen framed;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      framed.paintCell(row, column, screen.cells[row - 1][column - 1],
                       cursorLit && row == screen.cursorRow && column == screen.cursorColumn);
    }
  }
  const ScreenPlacement placement = placeScreen(width, height);
  framed.show(buffer, placement, PixelArea{placement.left, placement.top, placement.width, placement.height});
  return pixels;
}

// Filled between whole scales, a key is put as small as at a whole scale
// (the run of its cells, with the pixels they share with their neighbours),
// and the window always ends up as the screen drawn whole: a cell that
// changes beside one that does not gets their shared pixels right, and so
// do rows that change one above the other, and a part uncovered.
TEST(ScreenPainter, FilledBetweenWholeScalesAKeyPutsItsCellsAndTheirSharedPixels) {
  constexpr int Width = 1366, Height = 768;
  MemoryWindow window(Width, Height);
  ScreenPainter painter(window, Width, Height);
  EXPECT_EQ(painter.scale(), 0);
  TextScreen screen = screenWith("year? \xdb\xdb\xdb");
  lineEnd(screen);
  writeText(screen, "\xdb\xdb\xdb month(1-12)? ");
  painter.paint(screen, true);
  EXPECT_EQ(window.puts.size(), 2u) << "the two rows of text";
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, true, Width, Height), Width), "none");

  // A typed 1: its cell and the cursor's next one, with what they share
  // with the cells beside them.
  window.puts.clear();
  const int column = screen.cursorColumn;
  writeText(screen, "1");
  painter.paint(screen, true);
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], areaOfCells(placeScreen(Width, Height), CellArea{2, 2, column, column + 1}));
  EXPECT_LE(window.puts[0].width, 2 * 16 + 1);
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, true, Width, Height), Width), "none");

  // Blocks erased beside blocks that stay, in both rows at once.
  screen.cells[0][7].character = ' ';
  screen.cells[1][1].character = ' ';
  painter.paint(screen, false);
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, false, Width, Height), Width), "none");

  const PixelArea covered{68 + 5 * 15, 20, 40, 23};
  window.uncover(covered);
  painter.exposed(covered);
  painter.paint(screen, true);
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, true, Width, Height), Width), "none");

  // Uncovered whole: the rows of text put back, and only those.
  window.uncover(PixelArea{0, 0, Width, Height});
  painter.exposed(PixelArea{0, 0, Width, Height});
  window.puts.clear();
  painter.paint(screen, true);
  EXPECT_EQ(window.puts.size(), 2u);
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, true, Width, Height), Width), "none");

  // To a whole scale and back: each drawn as a fresh window would be.
  window.resize(1280, 800);
  painter.resize(1280, 800);
  painter.paint(screen, true);
  EXPECT_EQ(painter.scale(), 2);
  EXPECT_EQ(window.pixels(), drawnWhole(screen, true, 1280, 800));
  window.resize(Width, Height);
  painter.resize(Width, Height);
  painter.paint(screen, true);
  EXPECT_EQ(firstDifference(window.pixels(), filledWhole(screen, true, Width, Height), Width), "none");
}

TEST(ScreenPainter, AShrunkScreenPutsTheWindowPixelsOfTheCellsThatChanged) {
  MemoryWindow window(320, 200);
  ScreenPainter painter(window, 320, 200);
  EXPECT_EQ(painter.scale(), 0);
  TextScreen screen = screenWith("year? ");
  painter.paint(screen, true);
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], (PixelArea{0, 0, 7 * 4, 8})) << "a new window gets its row of text, halved";

  window.puts.clear();
  writeText(screen, "2");
  painter.paint(screen, true);
  ASSERT_EQ(window.puts.size(), 1u);
  EXPECT_EQ(window.puts[0], (PixelArea{24, 0, 8, 8})) << "columns 7 and 8 of row 1, halved";

  // Back to a whole scale: cleared and drawn anew.
  window.resize(640, 400);
  painter.resize(640, 400);
  painter.paint(screen, true);
  EXPECT_EQ(window.pixels(), drawnWhole(screen, true, 640, 400));
}

}  // namespace
