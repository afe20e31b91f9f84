// SPDX-License-Identifier: MIT
// The console state of the front ends with the real calendar behind it: the
// cursor's blink and the pauses as the loop's deadlines, what the loop is
// told to draw, the report that is up and its number, and stops wherever the
// calendar waits. Keys go in as a loop takes them, and the dialogue runs on
// after each batch; the clock is the test's own.

#include "dialogue/hosted_console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;
using Clock = HostedConsole::Clock;

constexpr std::string_view NavigationQuestion = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? ";
// Month 13 fails while the month is laid out: Unhandled Error #9 at statement 82.
constexpr std::string_view Month13 = "2024\r13\rg\r";

// The console with its own clock and exit, and the calendar started. One at
// a time: the dialogue's frames come from the process's one stack.
struct Window {
  explicit Window(bool blinks = true)
      : console([this](int status) { exitStatus = status; }, [this] { return now; }, blinks) {
    console.start();
  }

  // Keys that typed these characters, then the loop's turn.
  void type(std::string_view characters) {
    for (const char c : characters) console.enterKey(oneCodeKey(static_cast<unsigned char>(c)));
    turn();
  }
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
  HostedConsole console;
};

// A waiting question's only deadline is the blink, twice a second to the
// nanosecond, counted from the turn that was due, so that a loop woken late
// keeps the rhythm; a change restarts it lit.
TEST(HostedConsole, TheBlinkIsTheQuestionsOnlyDeadlineAndAChangeRestartsItLit) {
  Window window;
  ASSERT_TRUE(window.console.takeChanged());
  EXPECT_TRUE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 500ms);

  window.at(499ms + 999999ns);
  EXPECT_FALSE(window.console.takeChanged()) << "not before its time";
  EXPECT_TRUE(window.console.cursorLit());
  window.at(500ms + 300us);  // woken a little late
  EXPECT_TRUE(window.console.takeChanged());
  EXPECT_FALSE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 1000ms);
  window.at(1000ms);
  EXPECT_TRUE(window.console.cursorLit());

  window.now = Clock::time_point{} + 1200ms;
  window.type("2");
  EXPECT_TRUE(window.console.takeChanged());
  EXPECT_TRUE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 1700ms);

  // After the process was held up for long, the next phase counts from now.
  window.at(60s);
  EXPECT_FALSE(window.console.cursorLit());
  EXPECT_EQ(window.console.nextDeadline(), Clock::time_point{} + 60s + 500ms);
}

TEST(HostedConsole, WithoutTheCursorNothingIsDueAndAPauseEndsOnTime) {
  Window window;
  window.type("2024\r11\rg\rq\r");
  ASSERT_EQ(window.row(25), "Press any key to continue");
  window.console.takeChanged();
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
TEST(HostedConsole, WhereThePlatformShowsTheCursorAPauseIsTheOnlyDeadline) {
  Window terminal(false);
  EXPECT_TRUE(terminal.console.cursorShown());
  EXPECT_EQ(terminal.console.nextDeadline(), std::nullopt);
  terminal.type("2\x07");
  EXPECT_EQ(terminal.console.nextDeadline(), Clock::time_point{} + 250ms);
}

// Each report has a number of its own, so that a report that repeats the
// last one's text is still a new box; answers after the first are not the
// calendar's.
TEST(HostedConsole, EachReportIsNumberedAndAnsweredOnce) {
  Window window;
  window.type(Month13);
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_NE(window.reportText().find("Line: 82"), std::string::npos) << window.reportText();
  const std::uint64_t first = window.console.reportNumber();

  window.console.answerReport(ReportAnswer::Yes);
  window.console.answerReport(ReportAnswer::No);  // a late click: not the calendar's
  window.turn();
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_NE(window.reportText().find("Line: 106"), std::string::npos) << window.reportText();
  EXPECT_EQ(window.console.reportNumber(), first + 1);
  EXPECT_FALSE(window.exitStatus);

  window.console.answerReport(ReportAnswer::Yes);
  window.turn();
  EXPECT_EQ(window.console.report(), nullptr);
  window.type("q");
  EXPECT_EQ(window.row(13), std::string(NavigationQuestion) + "q");
}

// The years before -4712 fail at statement 109 several times over: each
// report is a box of its own though the text is the same.
TEST(HostedConsole, AReportThatRepeatsItsTextIsANewReport) {
  Window window;
  window.type("-5000\r1\rg\r");
  ASSERT_NE(window.console.report(), nullptr);
  const std::string text = window.reportText();
  const std::uint64_t number = window.console.reportNumber();
  window.console.answerReport(ReportAnswer::Yes);
  window.turn();
  ASSERT_NE(window.console.report(), nullptr);
  EXPECT_EQ(window.reportText(), text);
  EXPECT_EQ(window.console.reportNumber(), number + 1);
}

TEST(HostedConsole, AStopEndsTheRunWithStatus0WhereverTheCalendarWaits) {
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

}  // namespace
