// SPDX-License-Identifier: MIT
// The terminal's side of the dialogue with the real calendar behind it: where
// keys go while a report box is up, what a stop does wherever the calendar
// waits, and how a pause sets the loop's timeout. Keys go in as the terminal
// reads them, one read at a time, and the dialogue runs on after each read,
// as in the loop; the clock is the test's own.

#include "terminal/terminal_console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "terminal/input_decoder.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view NavigationQuestion = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? ";
// Month 13 fails while the month is laid out: Unhandled Error #9 at statement 82.
constexpr std::string_view Month13 = "2024\r13\rg\r";

// The terminal console with its own clock and exit, and the calendar
// started; its run has a frame stack of its own.
struct Terminal {
  Terminal() { console.start(); }

  // One read from the terminal that gave these characters (3 is Ctrl+C),
  // then the loop's resume.
  void read(std::string_view characters) {
    for (const char c : characters) console.take(keys.translate(TerminalRead{false, static_cast<unsigned char>(c)}));
    console.take(keys.endOfInput());
    console.resume();
  }

  // One read that gave a bracketed paste of these characters, then the
  // loop's resumes until the paste has gone in or the calendar waits for
  // something else.
  void paste(std::string_view characters) {
    console.take(keys.translate(TerminalRead{true, PasteBeginsCode}));
    for (const char c : characters) {
      console.take(keys.translate(TerminalRead{false, static_cast<unsigned char>(c), true}));
    }
    console.take(keys.translate(TerminalRead{true, PasteEndsCode}));
    do console.resume();
    while (console.pollTimeout() == 0 && !exitStatus);
  }

  // What `feed` does while the screen cannot be shown, then the screen
  // shown again and the loop's resume.
  template <typename Feed>
  void whileScreenUnseen(Feed feed) {
    console.holdKeys(true);
    feed();
    console.holdKeys(false);
    console.resume();
  }

  void waitUntil(TerminalConsole::Clock::duration sinceStart) {
    now = TerminalConsole::Clock::time_point{} + sinceStart;
    console.endPauseIfDue();
    console.resume();
  }

  // Row 1 to 25 of what the calendar last published, without trailing blanks.
  std::string row(int number) const {
    std::string text = screenText(console.screen()).substr(static_cast<std::size_t>(number - 1) * 81, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  // The box's cells, row by row; empty when no box is up.
  std::string boxText() const {
    std::string text;
    const ReportDialog* box = console.box();
    if (box == nullptr) return text;
    for (int r = 0; r < box->layout().rows; ++r) {
      for (int c = 0; c < box->layout().columns; ++c) text += static_cast<char>(box->layout().characters[r][c]);
      text += '\n';
    }
    return text;
  }
  bool boxShows(std::string_view text) const { return boxText().find(text) != std::string::npos; }

  TerminalConsole::Clock::time_point now{};
  std::optional<int> exitStatus;
  TerminalKeyTranslator keys;
  TerminalConsole console{[this](int status) { exitStatus = status; }, [this] { return now; }};
};

TEST(TerminalConsole, KeysGoToAReportBoxAloneUntilItIsAnsweredAndThenToTheCalendar) {
  Terminal terminal;
  terminal.read(Month13);
  ASSERT_TRUE(terminal.boxShows("Line: 82")) << terminal.boxText();
  EXPECT_FALSE(terminal.console.cursorShown());

  // Keys that the box does not take are lost, not typed into the calendar.
  terminal.read("7x");
  EXPECT_TRUE(terminal.boxShows("Line: 82")) << terminal.boxText();

  // Yes: the dialogue takes the answer, takes this box down and goes on to
  // the next report, which has the keyboard in its turn.
  terminal.read("y");
  ASSERT_TRUE(terminal.boxShows("Line: 106")) << terminal.boxText();

  // Enter answers it; the key read after it is the calendar's, typed at the
  // navigation question that follows.
  terminal.read("\rq");
  EXPECT_EQ(terminal.console.box(), nullptr);
  EXPECT_EQ(terminal.row(13), std::string(NavigationQuestion) + "q");
  EXPECT_TRUE(terminal.console.cursorShown());
  EXPECT_FALSE(terminal.exitStatus);
}

TEST(TerminalConsole, TheFocusMovingInABoxAsksForADrawingAndItsAnswerIsTaken) {
  Terminal terminal;
  terminal.read(Month13);
  terminal.console.takeChanged();
  terminal.read("\t");
  EXPECT_TRUE(terminal.console.takeChanged());
  EXPECT_FALSE(terminal.console.takeChanged());
  terminal.read("\r");  // No, which has the focus now: the run ends
  EXPECT_EQ(terminal.exitStatus, 0);
  EXPECT_EQ(terminal.console.box(), nullptr);
}

// A stop ends the run with status 0 wherever the calendar waits, whether it
// comes as Ctrl+C or from a signal or a hang-up; a box that is up goes first.
TEST(TerminalConsole, AStopEndsTheRunWithStatus0WhereverTheCalendarWaits) {
  struct Case {
    const char* where;
    std::string_view keys;
  };
  const Case cases[] = {
      {"a question", "2024\r1"},
      {"a report box", Month13},
      {"the closing prompt", "2024\r11\rg\rq\r"},
      {"a pause", "20\x07"},
  };
  for (const Case& c : cases) {
    for (const bool ctrlC : {true, false}) {
      SCOPED_TRACE(std::string(c.where) + (ctrlC ? ", Ctrl+C" : ", a signal"));
      Terminal terminal;
      terminal.read(c.keys);
      ASSERT_FALSE(terminal.exitStatus);
      if (ctrlC) {
        terminal.read("\x03");
      } else {
        terminal.console.requestStop();
        EXPECT_FALSE(terminal.exitStatus) << "the dialogue sees the stop when it runs on";
        terminal.console.resume();
      }
      EXPECT_EQ(terminal.exitStatus, 0);
      EXPECT_EQ(terminal.console.box(), nullptr);
    }
  }
}

// A terminal too small for the screen: keys wait, neither typed into the
// calendar nor answering a box that nobody sees, and go in once the screen
// is shown; Ctrl+C stops meanwhile.
TEST(TerminalConsole, KeysWaitWhileTheScreenCannotBeShown) {
  Terminal terminal;
  terminal.console.holdKeys(true);
  terminal.read("2024\r13\r");
  EXPECT_EQ(terminal.row(1), "year?") << "a key reached the calendar unseen";
  terminal.console.holdKeys(false);
  terminal.console.resume();
  EXPECT_EQ(terminal.row(2), "month(1-12)? 13") << "the keys held went in, in order";

  // A report box up: y held back does not answer it.
  terminal.read("g\r");
  ASSERT_TRUE(terminal.boxShows("Line: 82")) << terminal.boxText();
  terminal.console.holdKeys(true);
  terminal.read("y");
  EXPECT_TRUE(terminal.boxShows("Line: 82")) << terminal.boxText();
  terminal.console.holdKeys(false);
  terminal.console.resume();
  EXPECT_TRUE(terminal.boxShows("Line: 106")) << terminal.boxText();

  // No more wait than the type-ahead buffer holds, the rest dropped as when
  // it is full; a stop is taken at once.
  Terminal held;
  held.whileScreenUnseen([&] { held.read("1234567890123456789\r"); });
  EXPECT_EQ(held.row(1), "year? 123456789012345");
  held.console.holdKeys(true);
  held.read("\x03");
  EXPECT_EQ(held.exitStatus, 0);
}

TEST(TerminalConsole, APauseIsTheLoopsOnlyTimeoutAndKeysTypedMeanwhileWait) {
  Terminal terminal;
  TerminalConsole& console = terminal.console;
  EXPECT_EQ(console.pollTimeout(), -1) << "a question waits without a timeout";
  terminal.read("2\x07");  // Ctrl+G: the bell, a pause of 250 ms
  EXPECT_EQ(console.pollTimeout(), 250);

  terminal.waitUntil(100ms);
  EXPECT_EQ(console.pollTimeout(), 150);
  terminal.read("0");
  terminal.waitUntil(249ms + 500us);
  EXPECT_EQ(console.pollTimeout(), 1) << "rounded up, so that the loop never wakes before the end";
  EXPECT_EQ(terminal.row(1), "year? 2") << "the key typed during the pause waits";

  terminal.waitUntil(250ms);
  EXPECT_EQ(terminal.row(1), "year? 20");
  EXPECT_EQ(console.pollTimeout(), -1);

  // A loop that wakes after the end sleeps no more.
  terminal.read("\x07");
  terminal.now += 300ms;
  EXPECT_EQ(console.pollTimeout(), 0);
}

// A bracketed paste goes in as the window's paste does: longer than the
// type-ahead buffer and whole, in order, at the calendar's pace; control
// characters in it are text (Ctrl+C stops nothing), and a key typed while it
// goes in is dropped as when the buffer is full. Into a screen that cannot
// be shown nothing is pasted.
TEST(TerminalConsole, ABracketedPasteGoesInAtTheCalendarsPace) {
  Terminal terminal;
  terminal.paste(
      "2024\r\x03"
      "11\r\x1b\x7fg\r");
  EXPECT_FALSE(terminal.exitStatus);
  EXPECT_EQ(terminal.row(3), "Gregorian/Julian (G/J)? g");
  EXPECT_EQ(terminal.row(5), "NOVEMBER        2024");

  Terminal typing;
  typing.console.take(typing.keys.translate(TerminalRead{true, PasteBeginsCode}));
  for (const char c : std::string_view("12345678901234567890")) {
    typing.console.take(typing.keys.translate(TerminalRead{false, static_cast<unsigned char>(c), true}));
  }
  typing.read("9");
  typing.paste("");
  EXPECT_EQ(typing.row(1), "year? 12345678901234567890");

  Terminal unseen;
  unseen.whileScreenUnseen([&] { unseen.paste("2024\r"); });
  EXPECT_EQ(unseen.row(1), "year?");
}

}  // namespace
