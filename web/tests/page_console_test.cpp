// SPDX-License-Identifier: MIT
#include "web/page_console.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "screen_expectation.h"

namespace {

// A page on a virtual clock, its keys typed through the browser's names.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    page.start();
    page.update();
  }

  void type(std::string_view keys) {
    for (const char c : keys) {
      const std::string key = c == '\r' ? "Enter" : c == '\t' ? "Tab" : std::string(1, c);
      page.keyDown(translateBrowserKey(key, "", {}), false);
      page.update();
    }
  }
  void press(std::string_view key, KeyModifiers modifiers = {}) {
    page.keyDown(translateBrowserKey(key, "", modifiers), false);
    page.update();
  }
  // Lets the clock run to the page's next wake-up and fires its timer.
  void wake() {
    const int wait = page.nextWakeMilliseconds();
    ASSERT_GE(wait, 0);
    now += wait;
    page.timerFired();
    page.update();
  }
  std::string shownText() const { return screenText(page.shown().cells); }

  double now = 1000;
  PageConsole page{[this] { return now; }};
};

TEST_F(Page, AQuestionWakesThePageOnlyForTheBlinkWhichRestartsLitAtEachKey) {
  EXPECT_EQ(shownText(), screenWith({{1, "year? "}}));
  EXPECT_EQ(page.shown().cursorRow, 1);
  EXPECT_EQ(page.shown().cursorColumn, 7);
  EXPECT_EQ(page.nextWakeMilliseconds(), 500);
  wake();
  EXPECT_EQ(page.shown().cursorRow, 0);  // dark
  EXPECT_EQ(page.nextWakeMilliseconds(), 500);
  now += 200;
  type("2");
  EXPECT_EQ(page.shown().cursorColumn, 8);  // lit again where it moved
  EXPECT_EQ(page.nextWakeMilliseconds(), 500);
  // A timer that fires early changes nothing.
  now += 100;
  page.timerFired();
  EXPECT_EQ(page.shown().cursorColumn, 8);
  EXPECT_EQ(page.nextWakeMilliseconds(), 400);
}

TEST_F(Page, TheBellsPauseEndsWhenTheTimerFiresAtItsEnd) {
  type("1");
  press("g", {false, true, false, false, false});  // Ctrl+G, the bell
  type("2");
  EXPECT_EQ(page.nextWakeMilliseconds(), 250);
  EXPECT_EQ(shownText(), screenWith({{1, "year? 1"}}));
  wake();
  EXPECT_EQ(shownText(), screenWith({{1, "year? 12"}}));
}

TEST_F(Page, ALongPasteGoesOnInSlicesOfTimeWithTheTimerAtZeroMeanwhile) {
  // Each resume takes the clock past the slice: one buffer of keys a turn.
  PageConsole slow{[this] { return now += PasteSliceMilliseconds; }};
  slow.start();
  slow.update();
  // More keys than the type-ahead buffer holds.
  slow.paste("2024\r\n11\ng\nN\nP\nN\n");
  slow.update();
  int turns = 1;
  while (slow.nextWakeMilliseconds() == 0 && turns < 100) {
    slow.timerFired();
    slow.update();
    ++turns;
  }
  EXPECT_GT(turns, 1);
  EXPECT_NE(screenText(slow.shown().cells).find("DECEMBER        2024"), std::string::npos);
}

TEST_F(Page, WhileABoxIsUpKeysAndClicksGoToItAlone) {
  type("2024\r13\rg\r");
  ASSERT_TRUE(page.boxOpen());
  EXPECT_EQ(page.nextWakeMilliseconds(), -1);  // no blink under a box
  EXPECT_EQ(page.shown().cursorRow, 0);
  const std::string withBox = shownText();
  EXPECT_NE(withBox.find("Unhandled Error #9"), std::string::npos);
  type("7");
  EXPECT_EQ(shownText(), withBox);
  EXPECT_TRUE(page.boxOpen());

  // A click on the Yes button, found on the screen, answers it.
  int row = 0, column = 0;
  for (int r = 0; r < ScreenRows && row == 0; ++r) {
    for (int c = 0; c + 2 < ScreenColumns; ++c) {
      const TextScreen& cells = page.shown().cells;
      if (cells.cells[r][c].character == '[' && cells.cells[r][c + 2].character == 'Y') {
        row = r + 1;
        column = c + 3;
        break;
      }
    }
  }
  ASSERT_NE(row, 0);
  page.mouseButton(true, row, column);
  page.mouseButton(false, row, column);
  page.update();
  // The next report of the same run: Yes went on.
  EXPECT_TRUE(page.boxOpen());
  EXPECT_NE(shownText().find("Line: 106"), std::string::npos);
  type("n");
  EXPECT_TRUE(page.ended());
}

TEST_F(Page, AfterTheEndTheLastScreenStaysAndNothingIsTakenOrDue) {
  type("2024\r11\rg\rq\r");
  const std::string closing = shownText();
  EXPECT_NE(closing.find("Press any key to continue"), std::string::npos);
  press("ArrowLeft");
  ASSERT_TRUE(page.ended());
  EXPECT_EQ(page.exitStatus(), 0);
  EXPECT_EQ(shownText(), closing);
  EXPECT_EQ(page.nextWakeMilliseconds(), -1);
  EXPECT_EQ(page.shown().cursorRow, 0);
  EXPECT_FALSE(page.keyDown(translateBrowserKey("2", "Digit2", {}), false));
}

TEST_F(Page, CtrlBreakEndsTheRunAndCopyGivesTheCalendarsScreen) {
  type("2024");
  EXPECT_EQ(page.copiedText(), "year? 2024");
  EXPECT_TRUE(page.keyDown(translateBrowserKey("Pause", "Pause", {false, true, false, false, false}), false));
  page.update();
  EXPECT_TRUE(page.ended());
}

}  // namespace
