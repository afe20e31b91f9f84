// SPDX-License-Identifier: MIT
#include "web/page_console.h"

#include <gtest/gtest.h>

#include <optional>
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
  slow.paste("2024\r\n11\ng\nN\nP\nN\n", false);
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

  // The page's Yes button, pressed, answers it.
  page.pressBoxButton(0);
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

TEST_F(Page, CommittedTextIsTypedAndSaidAsTheScreenChanges) {
  EXPECT_EQ(page.takeAnnouncement(), "year?");
  EXPECT_EQ(page.takeAnnouncement(), std::nullopt);  // nothing new
  page.commitText("2");
  page.update();
  EXPECT_EQ(page.takeAnnouncement(), "2");
  page.commitText("024\n11\rg\r\n");
  page.update();
  EXPECT_NE(shownText().find("NOVEMBER        2024"), std::string::npos);
  const std::optional<std::string> said = page.takeAnnouncement();
  ASSERT_TRUE(said);
  EXPECT_EQ(said->substr(0, 17), "024\nmonth(1-12)? ");
  EXPECT_NE(said->find("NOVEMBER 2024\nMo Tu We Th Fr SA SU\n1 2 3\n4 5 6 7 8 9 10"), std::string::npos);
}

// Hands a paste in as the page's script does: pieces of this many bytes
// while the page wants them, then a turn of the page, until all is typed.
void pasteInPieces(PageConsole& page, std::string_view text, std::size_t piece) {
  std::size_t at = 0;
  for (int turns = 0; turns < 100000; ++turns) {
    while (at < text.size() && page.wantsPaste()) {
      const std::string_view next = text.substr(at, piece);
      if (!page.paste(next, at > 0)) return;
      at += next.size();
    }
    page.update();
    if (at == text.size() && page.nextWakeMilliseconds() != 0) return;
    page.timerFired();
  }
  FAIL() << "the paste never ended";
}

TEST_F(Page, ALongPasteInPiecesLosesNothingAndACrLfSplitBetweenPiecesIsOneEnter) {
  // Pieces of 4 bytes split "2024\r\n" between its CR and LF; 199,999
  // refused characters before it are more keys than the page ever holds.
  pasteInPieces(page, std::string(199999, 'x') + "2024\r\n11\r\ng\r\n", 4);
  EXPECT_NE(shownText().find("month(1-12)? 11"), std::string::npos);
  EXPECT_NE(shownText().find("NOVEMBER        2024"), std::string::npos);
}

TEST_F(Page, ThePageWantsMoreOfAPasteOnlyWhileFewKeysWait) {
  EXPECT_TRUE(page.wantsPaste());
  EXPECT_TRUE(page.paste(std::string(PasteKeysWanted + TypeAheadCapacity, '1'), false));
  EXPECT_FALSE(page.wantsPaste());
  // A stop abandons what is left, and the page wants nothing after its end.
  page.keyDown(translateBrowserKey("Pause", "Pause", {false, true, false, false, false}), false);
  page.update();
  ASSERT_TRUE(page.ended());
  EXPECT_FALSE(page.wantsPaste());
  EXPECT_FALSE(page.paste("1", false));
}

TEST_F(Page, APasteMadeWhileABoxIsUpIsDroppedAndItsButtonsAnswerByPressOrFocus) {
  type("2024\r13\rg\r");
  ASSERT_TRUE(page.boxOpen());
  EXPECT_FALSE(page.paste("5\r", false));
  // The No button given the browser's focus takes the box's focus: Enter answers No.
  page.focusBoxButton(1);
  page.update();
  EXPECT_EQ(page.box().focusedButton().answer, ReportAnswer::No);
  page.focusBoxButton(0);
  page.pressBoxButton(0);  // Yes
  page.update();
  ASSERT_TRUE(page.boxOpen());  // the next report of the same run
  EXPECT_NE(shownText().find("Line: 106"), std::string::npos);
  page.pressBoxButton(0);
  page.update();
  // The navigation question waits: the dropped paste did not answer it (any
  // answer but N, P or D would have ended the run).
  EXPECT_FALSE(page.boxOpen());
  EXPECT_FALSE(page.ended());
  EXPECT_NE(shownText().find("(Q)uit? "), std::string::npos);
  EXPECT_EQ(shownText().find("(Q)uit? 5"), std::string::npos);
}

}  // namespace
