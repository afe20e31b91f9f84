// SPDX-License-Identifier: MIT
// The host of every face with the real calendar behind it: the cursor's
// blink and the pauses as the loop's deadlines, what the loop is told to
// draw, the report that is up, its number and its box's keys, keys held
// while the screen cannot be seen, and stops wherever the calendar waits.
// Keys go in as a loop takes them, and the dialogue runs on after each
// batch; the clock is the test's own.

#include "host/calendar_host.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace std::chrono_literals;
using Clock = CalendarHost::Clock;

constexpr std::string_view NavigationQuestion = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? ";
// Month 13 fails while the month is laid out: Unhandled Error #9 at statement 82.
constexpr std::string_view Month13 = "2024\r13\rg\r";

// A key that typed this character, and is this key of a report box.
KeyOutcome keyOf(char c, ReportKey reportKey = ReportKey::Other) {
  KeyOutcome key;
  key.add(oneCodeKey(static_cast<unsigned char>(c)));
  key.reportKey = reportKey;
  return key;
}

// The host with its own clock and exit, and the calendar started; its run
// has a frame stack of its own.
struct Window {
  explicit Window(bool blinks = true, bool boxOverScreen = true)
      : console([this](int status) { exitStatus = status; }, [this] { return now; },
                FaceLook{.cursorBlinks = blinks, .boxOverScreen = boxOverScreen}) {
    console.start();
  }

  // Keys that typed these characters, then the loop's turn.
  void type(std::string_view characters) {
    for (const char c : characters) console.press(keyOf(c), false);
    turn();
  }
  // Whether anything changed since the last call, as a face that draws sees it.
  bool changed() { return std::exchange(drawn, console.changeCount()) != console.changeCount(); }
  // The loop's turn at the time `sinceStart`.
  void at(Clock::duration sinceStart) {
    now = Clock::time_point{} + sinceStart;
    turn();
  }
  void turn() {
    console.passTime();
    console.resume();
  }

  // Row 1 to 25 of what the calendar last published, without trailing blanks.
  std::string row(int number) const {
    std::string text = screenText(console.screen()).substr(static_cast<std::size_t>(number - 1) * 81, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  std::string reportText() const { return console.report() == nullptr ? "" : console.report()->text; }

  Clock::time_point now{};
  std::optional<int> exitStatus;
  std::uint64_t drawn = 0;
  CalendarHost console;
};

// A waiting question's only deadline is the blink, twice a second to the
// nanosecond, counted from the turn that was due, so that a loop woken late
// keeps the rhythm; a change restarts it lit.
TEST(CalendarHost, TheBlinkIsTheQuestionsOnlyDeadlineAndAChangeRestartsItLit) {
  Window window;
  ASSERT_TRUE(window.changed());
  EXPECT_TRUE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 500ms);

  window.at(499ms + 999999ns);
  EXPECT_FALSE(window.changed()) << "not before its time";
  EXPECT_TRUE(window.console.cursorLit());
  window.at(500ms + 300us);  // woken a little late
  EXPECT_TRUE(window.changed());
  EXPECT_FALSE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 1000ms);
  window.at(1000ms);
  EXPECT_TRUE(window.console.cursorLit());

  window.now = Clock::time_point{} + 1200ms;
  window.type("2");
  EXPECT_TRUE(window.changed());
  EXPECT_TRUE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 1700ms);

  // After the process was held up for long, the next phase counts from now.
  window.at(60s);
  EXPECT_FALSE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 60s + 500ms);
}

TEST(CalendarHost, WithoutTheCursorNothingIsDueAndAPauseEndsOnTime) {
  Window window;
  window.type("2024\r11\rg\rq\r");
  ASSERT_EQ(window.row(25), "Press any key to continue");
  window.changed();
  EXPECT_FALSE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), std::nullopt) << "the closing wait sleeps until a key comes";

  Window paused;
  paused.type("2\x07");  // Ctrl+G: the bell, a pause of 250 ms
  paused.type("0");
  const std::optional<Clock::time_point> due = paused.console.nextDeadline();
  ASSERT_TRUE(due);
  EXPECT_EQ(*due, Clock::time_point{} + 250ms) << "sooner than the blink";
  paused.at(249ms);
  EXPECT_EQ(paused.row(1), "year? 2") << "the key typed during the pause waits";
  paused.at(250ms);
  EXPECT_EQ(paused.row(1), "year? 20");
}

// A console whose platform shows its own cursor (a terminal) never wakes
// for a blink: a pause is its only deadline.
TEST(CalendarHost, WhereThePlatformShowsTheCursorAPauseIsTheOnlyDeadline) {
  Window terminal(false);
  EXPECT_TRUE(terminal.console.cursorShown());
  EXPECT_EQ(terminal.console.nextDeadline(), std::nullopt);
  terminal.type("2\x07");
  EXPECT_EQ(terminal.console.nextDeadline(), Clock::time_point{} + 250ms);
}

// Each report has a number of its own, so that a report that repeats the
// last one's text is still a new box; answers after the first are not the
// calendar's.
TEST(CalendarHost, EachReportIsNumberedAndAnsweredOnce) {
  Window window;
  window.type(Month13);
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_NE(window.reportText().find("Line: 82"), std::string::npos) << window.reportText();
  const std::uint64_t first = window.console.reportNumber();

  window.console.pressBoxButton(0);  // Yes
  window.console.pressBoxButton(1);  // a late click on No: not the calendar's
  window.turn();
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_NE(window.reportText().find("Line: 106"), std::string::npos) << window.reportText();
  EXPECT_EQ(window.console.reportNumber(), first + 1);
  EXPECT_FALSE(window.exitStatus);

  window.console.pressBoxButton(0);
  window.turn();
  EXPECT_EQ(window.console.report(), nullptr);
  window.type("q");
  EXPECT_EQ(window.row(13), std::string(NavigationQuestion) + "q");
}

// The years before -4712 fail at statement 109 several times over: each
// report is a box of its own though the text is the same.
TEST(CalendarHost, AReportThatRepeatsItsTextIsANewReport) {
  Window window;
  window.type("-5000\r1\rg\r");
  ASSERT_NE(window.console.report(), nullptr);
  const std::string text = window.reportText();
  const std::uint64_t number = window.console.reportNumber();
  window.console.pressBoxButton(0);
  window.turn();
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_EQ(window.reportText(), text);
  EXPECT_EQ(window.console.reportNumber(), number + 1);
}

TEST(CalendarHost, AStopEndsTheRunWithStatus0WhereverTheCalendarWaits) {
  const std::string_view waits[] = {"2024\r1", Month13, "2024\r11\rg\rq\r", "20\x07"};
  for (const std::string_view keys : waits) {
    {
      SCOPED_TRACE(keys);
      Window window;
      window.type(keys);
      ASSERT_FALSE(window.exitStatus);
      window.console.requestStop();
      EXPECT_FALSE(window.exitStatus) << "the dialogue sees the stop when it runs on";
      window.turn();
      EXPECT_EQ(window.exitStatus, 0);
      EXPECT_TRUE(window.console.ended());
      EXPECT_EQ(window.console.report(), nullptr);
      EXPECT_EQ(window.console.nextDeadline(), std::nullopt) << "nothing is due once the run ended";
    }
  }
}

// A box drawn over the screen takes the screen's keys until it is answered,
// a key held down answers nothing with its repeats, and the keys after the
// answer are the calendar's; a box in a window of its own takes only the
// keys pressed in it, and the screen's keys go on to the calendar.
TEST(CalendarHost, ABoxOverTheScreenTakesItsKeysUntilItIsAnswered) {
  Window window;
  window.type(Month13);
  ASSERT_NE(window.console.box(), nullptr);
  const std::uint64_t first = window.console.reportNumber();
  window.changed();
  window.console.press(keyOf('7'), false);
  window.console.press(keyOf('\t', ReportKey::Tab), false);
  EXPECT_TRUE(window.changed()) << "the focus moved to No";
  window.console.press(keyOf('\r', ReportKey::Enter), true);
  window.turn();
  EXPECT_FALSE(window.exitStatus) << "a repeat answered the box";
  window.console.press(keyOf('y', ReportKey::Yes), false);
  window.console.press(keyOf('q', ReportKey::Other), false);
  window.turn();
  EXPECT_EQ(window.console.reportNumber(), first + 1) << "the next report is up";
  EXPECT_FALSE(window.exitStatus);

  Window own(true, false);
  own.type(Month13);
  ASSERT_NE(own.console.box(), nullptr);
  own.console.press(keyOf('y', ReportKey::Yes), false);
  own.turn();
  EXPECT_EQ(own.console.reportNumber(), 1U) << "a key of the screen answered the box's window";
  own.console.pressInBox(keyOf('y', ReportKey::Yes), false);
  own.turn();
  EXPECT_EQ(own.console.reportNumber(), 2U);
}

// The box's buttons: a click is pressed and released over one button, and
// closing the box refuses it; none counts after the answer.
TEST(CalendarHost, TheBoxsButtonsAnswerItOnce) {
  Window clicked;
  clicked.type(Month13);
  const ReportButton no = clicked.console.box()->layout().buttons[1];
  clicked.console.mouseInBox(no.firstColumn, no.row, true);
  clicked.console.mouseInBox(no.firstColumn + no.width, no.row, false);  // released beside it
  clicked.turn();
  EXPECT_FALSE(clicked.exitStatus);
  clicked.console.mouseInBox(no.firstColumn, no.row, true);
  clicked.console.mouseInBox(no.firstColumn + 1, no.row, false);
  clicked.console.closeBox();
  clicked.turn();
  EXPECT_EQ(clicked.exitStatus, 0) << "No ends the program";

  Window closed;
  closed.type(Month13);
  closed.console.closeBox();
  closed.console.pressBoxButton(0);
  closed.turn();
  EXPECT_EQ(closed.exitStatus, 0) << "closing the box is No";
}

// Keys held while the screen cannot be seen go in, in order, once it can;
// no more than the type-ahead buffer holds; a paste meanwhile is left out,
// and a stop is taken at once.
TEST(CalendarHost, KeysHeldWhileTheScreenCannotBeSeenGoInOnceItCan) {
  Window window;
  window.console.holdKeys(true);
  window.type("1234567890123456789");
  const Key pasted[] = {oneCodeKey('9')};
  window.console.paste(pasted);
  window.turn();
  EXPECT_EQ(window.row(1), "year?");
  window.console.holdKeys(false);
  window.turn();
  EXPECT_EQ(window.row(1), "year? 123456789012345");
  window.console.holdKeys(true);
  KeyOutcome stop;
  stop.stopRequested = true;
  window.console.press(stop, false);
  window.turn();
  EXPECT_EQ(window.exitStatus, 0);
}

}  // namespace
