// SPDX-License-Identifier: MIT
#include "dialogue/read_answer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fake_console.h"
#include "screen_expectation.h"

namespace {

// A question written below `rowsAbove` rows of output, answered by typing `keys`.
struct Question {
  // The order of these members matters: run is built from console, so console must be declared,
  // and so constructed, before it.
  FakeConsole console;
  CalendarRun run{console};
  AnswerValue value;
  // Stays false when the typed keys run out before an Enter. The value then keeps its default and
  // only the screen is worth checking.
  bool returned = false;

  // Leaving the Enter out of `keys` freezes the question mid-answer: the script runs out, the
  // exception is swallowed here, and the test can look at the screen as it stood during the wait.
  Question(const std::string& keys, AnswerKind kind, int rowsAbove = 0) {
    clearScreen(run.screen);
    for (int row = 1; row <= rowsAbove; ++row) {
      writeLine(run.screen, "above " + std::to_string(row));
    }
    // The prompt takes columns 1 to 6, so the first character of an answer lands in column 7. The
    // wrapping cases below count on these six columns.
    writeText(run.screen, "year? ");
    console.type(keys);
    try {
      value = console.drive(run, readAnswer(run, kind));
      returned = true;
    } catch (const ScriptExhausted&) {
    }
  }
  // The row on which the question was asked.
  std::string row(int number) const {
    // In the screen's text a row is followed by one line feed, hence the + 1: row 2 starts at
    // offset 81, not 80.
    return screenText(run.screen).substr((number - 1) * (ScreenColumns + 1), ScreenColumns);
  }
};

// Brings an expected row to the full width that Question::row returns. A longer line would be cut
// to 80 characters.
std::string padded(std::string line) {
  line.resize(ScreenColumns, ' ');
  return line;
}

// The keys leave out the closing Enter, which the test adds. The last field is the echo expected
// after the prompt, where refused keys leave no trace.
struct NumberCase {
  const char* keys;
  float value;
  const char* shown;
};

TEST(ReadAnswer, NumberAnswersTypedKeyByKey) {
  const std::string nines38(38, '9');
  // A refused key is skipped and the next one is tried against what is left. In 1d3 the d goes and
  // 3 joins the 1, giving 13. In 3.4028236E+38 the final 8 would pass the largest float, so the
  // answer stays 3.4028236E+3, which is 3402.8236. Nine digits are taken in 123456789, but with a
  // point the ninth is refused.
  const NumberCase cases[] = {
      {"2024.6", 2024.5999755859375f, "2024.6"},
      {"", 0, ""},
      {"-5", -5, "-5"},
      {"1e3", 1000, "1e3"},
      {"1E3", 1000, "1E3"},
      {"1d3", 13, "13"},
      {"05", 0, "0"},
      {"0.5", 0.5f, "0.5"},
      {"+5", 5, "5"},
      {"1.e3", 1.3f, "1.3"},
      {"&H7E8", 2024, "&H7E8"},
      {"&O3750", 2024, "&O3750"},
      {"&B11111101000", 2024, "&B11111101000"},
      {"&G", 0, "&"},
      {"1.", 1, "1."},
      {"1e", 1, "1e"},
      {"1e-", 1, "1e-"},
      {".", 0, "."},
      {"-", 0, "-"},
      {"123456789", 123456789.0f, "123456789"},
      {"12345678.9", 12345678, "12345678."},
      {"1.23456789", 1.2345678f, "1.2345678"},
      {"3.4028235E+38", FLT_MAX, "3.4028235E+38"},
      {"3.4028236E+38", 3402.8236f, "3.4028236E+3"},
      {"1,5", 15, "15"},
      {"\"2024\"", 2024, "\"2024\""},
      {"\"2024\"5", 2024, "\"2024\""},
      {"20 24", 2024, "2024"},
      {"2\t4", 24, "24"},
      {"25\b", 2, "2"},
      {"\b\b7", 7, "7"},
  };
  for (const NumberCase& c : cases) {
    Question q(std::string(c.keys) + "\r", AnswerKind::Number);
    SCOPED_TRACE(c.keys);
    // Stops here if no answer came, since the cases that expect 0 could otherwise match a value
    // that was never read.
    ASSERT_TRUE(q.returned);
    EXPECT_EQ(q.value.number, c.value);
    // Comparing the full row also catches a stray character left behind the answer by a refused
    // key.
    EXPECT_EQ(q.row(1), padded(std::string("year? ") + c.shown));
    EXPECT_EQ(q.run.screen.cursorRow, 2);  // Enter ends the line
    EXPECT_EQ(q.run.screen.cursorColumn, 1);
  }
}

TEST(ReadAnswer, WholeNumbersTakeAtMostThirtyNineDigitsBelowTheLargestFloat) {
  // The 39th nine would make a number near 1e39, above the largest float of about 3.4e38, so it is
  // refused and 38 nines remain.
  Question nines(std::string(39, '9') + "\r", AnswerKind::Number);
  EXPECT_EQ(nines.value.number, std::strtof(std::string(38, '9').c_str(), nullptr));
  EXPECT_EQ(nines.row(1), padded("year? " + std::string(38, '9')));
  // This one also has 39 digits but stays below the limit. Had its last zero been refused, the
  // value would be 1e37.
  Question power(std::string("1") + std::string(38, '0') + "\r", AnswerKind::Number);
  EXPECT_EQ(power.value.number, 1e38f);
}

struct TextCase {
  std::string keys;
  std::string value;
  std::string shown;
};

TEST(ReadAnswer, TextAnswersKeepWhatWasTyped) {
  // A comma is dropped unless the answer began with a quote, while a quote in the middle is an
  // ordinary character. The Tab after ab adds six blanks, bringing the answer to eight characters.
  // The literal ending in \x1f is split before the b because a hex escape takes in any hex digits
  // that follow it.
  const TextCase cases[] = {
      {" G ", " G ", " G "},
      {"a,b", "ab", "ab"},
      {"\"a,b\"", "a,b", "\"a,b\""},
      {"\"G\"x", "G", "\"G\""},
      {"a\"b", "a\"b", "a\"b"},
      {"ab\tc", "ab      c", "ab      c"},
      {std::string("x\x1b\x01y"), std::string("x\x1b\x01y"), std::string("x\x1b\x01y")},
      {"a\n\x0b\x0c\x1c\x1f"
       "b",
       "ab", "ab"},
      {"ab\a", "ab", "ab"},
  };
  for (const TextCase& c : cases) {
    Question q(c.keys + "\r", AnswerKind::Text);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(q.value.text.view(), c.value);
    EXPECT_EQ(q.row(1), padded("year? " + c.shown));
  }
  // The bell is a pause alone; the Enter typed during it is taken as it ends.
  Question bell("\a\r", AnswerKind::Text);
  // A total of 260 means that the Enter neither cut the pause short nor cost a further wait after
  // it.
  EXPECT_EQ(bell.console.clockMilliseconds(), 10 + 250);
}

// A wait for a key ends the moment one arrives, however early in the poll;
// the bell's pause does not, and the keys typed during it wait their turn.
TEST(ReadAnswer, AKeyEndsTheWaitAtOnceButNotTheBellsPause) {
  FakeConsole console;
  CalendarRun run{console};
  clearScreen(run.screen);
  console.pressAfter(2, oneCodeKey('7')).pressAfter(3, oneCodeKey('\r'));
  EXPECT_EQ(console.drive(run, readAnswer(run, AnswerKind::Number)).number, 7.0f);
  // The clock shows just the sum of the two delays, so neither wait ran on past the arrival of its
  // key.
  EXPECT_EQ(console.clockMilliseconds(), 2 + 3);

  FakeConsole bell;
  CalendarRun bellRun{bell};
  clearScreen(bellRun.screen);
  bell.type("\a").pressAfter(1, oneCodeKey('4')).pressAfter(1, oneCodeKey('\r'));
  EXPECT_EQ(bell.drive(bellRun, readAnswer(bellRun, AnswerKind::Number)).number, 4.0f);
  EXPECT_EQ(bell.clockMilliseconds(), 10 + 250 + 1);  // the 4 came 1 ms into the pause
  // No prompt was written, so the echo starts in column 1. The bell itself put nothing on the
  // screen.
  EXPECT_EQ(screenText(bellRun.screen).substr(0, 2), "4 ");
}

TEST(ReadAnswer, ExtendedKeysDoNothing) {
  FakeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  console.type("1").press(extendedKey()).press(extendedKey()).type("2\r");
  EXPECT_EQ(console.drive(run, readAnswer(run, AnswerKind::Number)).number, 12.0f);
}

TEST(ReadAnswer, AnswersStopAtTwoHundredFiftyFiveCharacters) {
  // The last 45 letters are refused, yet the Enter after them is still taken.
  Question full(std::string(300, 'x') + "\r", AnswerKind::Text);
  EXPECT_EQ(full.value.text.view(), std::string(255, 'x'));
  // 6 + 255 characters fill three rows and 21 columns of the fourth.
  EXPECT_EQ(full.row(4), padded(std::string(21, 'x')));
  // Enter moves on from row 4, where the wrapped answer ends, and not from the row of the
  // question.
  EXPECT_EQ(full.run.screen.cursorRow, 5);

  // A Tab near the limit adds only the blanks that fit.
  Question tab(std::string(250, 'x') + "\tyz\r", AnswerKind::Text);
  // The five blanks bring the answer to 255 characters, so y and z find no room.
  EXPECT_EQ(tab.value.text.view(), std::string(250, 'x') + std::string(5, ' '));
}

// After a refused key or a Backspace the screen is exactly that of typing the
// remaining answer alone, also when the answer had wrapped and scrolled.
TEST(ReadAnswer, EditingLeavesTheScreenOfTheRemainingAnswer) {
  struct EditCase {
    std::string keys;
    std::string remaining;
    AnswerKind kind;
    int rowsAbove;
  };
  const std::string long100(100, '7');
  // With 23 rows above, the question stands on row 24 of 25. Prompt and 74 letters fill its 80
  // columns exactly, the edge where the next character would wrap. With 200 letters the text is
  // 206 characters long and needs three rows, so the screen scrolls before the Backspaces take the
  // answer back to one row.
  const EditCase cases[] = {
      {"12x3", "123", AnswerKind::Number, 0},
      {"12\b\b\b45", "45", AnswerKind::Number, 5},
      {long100 + std::string(40, '\b'), std::string(60, '7'), AnswerKind::Text, 23},
      {std::string(74, 'b') + ",", std::string(74, 'b'), AnswerKind::Text, 23},
      {std::string(74, 'a') + "\b", std::string(73, 'a'), AnswerKind::Text, 23},
      {std::string(200, 'a') + std::string(130, '\b'), std::string(70, 'a'), AnswerKind::Text, 23},
      {std::string(90, 'c') + ",", std::string(90, 'c'), AnswerKind::Text, 23},
      {"12\t", "12", AnswerKind::Number, 23},
      {"1.5" + std::string(71, '5') + "5", "1.5555555", AnswerKind::Number, 22},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Question edited(c.keys, c.kind, c.rowsAbove);
    // The reference is a second run under the same conditions that types the remaining answer
    // without any detour.
    Question typed(c.remaining, c.kind, c.rowsAbove);
    EXPECT_FALSE(edited.returned);
    EXPECT_EQ(screenText(edited.run.screen), screenText(typed.run.screen));
    // The console must have been given the corrected screen too; a repair made only in run.screen
    // would fail here.
    EXPECT_EQ(edited.console.shownText(), screenText(typed.run.screen));
    EXPECT_EQ(edited.run.screen.cursorRow, typed.run.screen.cursorRow);
    EXPECT_EQ(edited.run.screen.cursorColumn, typed.run.screen.cursorColumn);
    EXPECT_EQ(edited.run.screen.cursorHeld, typed.run.screen.cursorHeld);
    EXPECT_TRUE(edited.console.textCursorShown());
  }
}

TEST(ReadAnswer, WaitingPublishesTheScreenOnlyWhenItChanged) {
  FakeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  writeText(run.screen, "year? ");
  console.idle(50).type("1").idle(50).type("x").idle(50);
  // The script holds no Enter, so the wait can end only by running out of keys.
  EXPECT_THROW(console.drive(run, readAnswer(run, AnswerKind::Number)), ScriptExhausted);
  // The prompt, then the echo of 1; the refused x leaves the screen as it was.
  EXPECT_EQ(console.publishCount(), 2);
  EXPECT_EQ(console.shownText(), screenWith({{1, "year? 1"}}));
}

TEST(ReadAnswer, StopRequestReturnsAtOnceWithoutALineEnd) {
  FakeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  console.type("20").requestStop().type("24\r");
  // The returned value is ignored. What counts is that drive comes back at all, without an Enter
  // and without running out of script.
  console.drive(run, readAnswer(run, AnswerKind::Number));
  EXPECT_EQ(run.screen.cursorRow, 1);
  EXPECT_EQ(screenText(run.screen), screenWith({{1, "20"}}));
  // The keys after the stop request must still be unread.
  EXPECT_FALSE(console.scriptUsedUp());
}

TEST(ReadAnswer, ASixteenthWaitingKeyIsLost) {
  FakeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  // Of the 19 keys the first 15 are kept and 6, 7, 8 and 9 are lost. Enter is typed separately
  // because as the twentieth key of the burst it would be lost as well.
  console.burst("1234567890123456789").type("\r");
  EXPECT_EQ(console.drive(run, readAnswer(run, AnswerKind::Number)).number, 123456789012345.0f);
  EXPECT_EQ(console.keysDropped(), 4);
}

TEST(ReadAnswer, MissingMemoryForTheScreenCopiesIsACriticalError) {
  // Reading an answer asks for two screen copies. Each round lets one of the two requests fail,
  // and the error number tells which it was.
  for (const int failingCopy : {1, 2}) {
    FakeConsole console;
    CalendarRun run(console);
    int copies = 0;
    // The counter is captured by reference, so it goes up with each request, and the chosen one
    // gets a null pointer in place of a screen.
    run.newScreenCopy = [&] { return ++copies == failingCopy ? nullptr : std::make_unique<TextScreen>(); };
    console.type("2024\r");
    try {
      console.drive(run, readAnswer(run, AnswerKind::Number));
      FAIL() << "the answer was read without its screen copies";
    } catch (const ProgramEnded& end) {
      // The program ends with status 0 even though it stops on a critical error.
      EXPECT_EQ(end.status, 0);
    }
    ASSERT_EQ(console.reports().size(), 1u);
    const RecordedReport& box = console.reports()[0];
    EXPECT_EQ(box.title, failingCopy == 1 ? "Critical Error #16" : "Critical Error #17");
    EXPECT_EQ(box.text, "Out of memory");
    EXPECT_EQ(box.buttons, ReportButtons::Ok);
  }
}

}  // namespace
