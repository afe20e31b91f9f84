// SPDX-License-Identifier: MIT
#include "dialogue/request_dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"
#include "screen_expectation.h"

namespace {

// Plays whole runs of the calendar's question dialogue against a scripted console and checks what
// the user would see. A test first queues its keys, along with the answers to error boxes or a
// stop request where it needs them, because runScripted then uses the script without further
// input. Afterwards the test reads back the final screen, the recorded boxes and the outcome,
// which tells a program that ended from one still waiting for a key. The constant below is the
// prompt that closes a printed month.
const std::string navigation = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? ";

TEST(RequestDialogue, FirstRequestShowsTheMonthAndWaitsForNavigation) {
  FakeConsole console;
  console.type("2024\r3\rG\r");
  const RunOutcome outcome = runScripted(console);
  // The script runs out at the navigation prompt, which counts as waiting and not as an end.
  EXPECT_FALSE(outcome.ended);
  // Rows left out are expected blank. Row 12 is the sixth week row, printed even though March 2024
  // needs only five.
  EXPECT_EQ(console.shownText(), screenWith({
                                     {1, "year? 2024"},
                                     {2, "month(1-12)? 3"},
                                     {3, "Gregorian/Julian (G/J)? G"},
                                     {5, "MARCH           2024 "},
                                     {6, "Mo Tu We Th Fr SA SU"},
                                     {7, "             1  2  3"},
                                     {8, " 4  5  6  7  8  9 10"},
                                     {9, "11 12 13 14 15 16 17"},
                                     {10, "18 19 20 21 22 23 24"},
                                     {11, "25 26 27 28 29 30 31"},
                                     {14, navigation},
                                 }));
  EXPECT_EQ(console.shown().cursorRow, 14);
  // The prompt is 50 characters long, so the cursor waits in the column after it.
  EXPECT_EQ(console.shown().cursorColumn, 51);
  EXPECT_TRUE(console.textCursorShown());
}

TEST(RequestDialogue, JulianAnswerShowsTheJulianMonth) {
  FakeConsole console;
  // In the Julian calendar October 1582 has its full 31 days and starts on a Monday; counted as
  // Gregorian it would start on a Friday. The small j is accepted like the capital.
  console.type("1582\r10\rj\r");
  runScripted(console);
  const std::vector<std::string> lines = console.shownLines();
  // The lines count from 0, so index 4 is screen row 5, where the title stands.
  EXPECT_EQ(lines[4].substr(0, 21), "OCTOBER         1582 ");
  EXPECT_EQ(lines[6].substr(0, 20), " 1  2  3  4  5  6  7");
  EXPECT_EQ(lines[10].substr(0, 20), "29 30 31            ");
}

TEST(RequestDialogue, AnyOtherSystemAnswerAsksAllThreeQuestionsAgain) {
  for (const std::string answer : {"", "x", " G", "G ", "Gregorian", "GG", "Jj"}) {
    FakeConsole console;
    // The 1999 shows where the dialogue went: it lands behind a new year question, and the month
    // question then waits. Blanks around the letter are not trimmed, so both " G" and "G " are
    // turned down.
    console.type("2024\r3\r" + answer + "\r1999\r");
    runScripted(console);
    EXPECT_EQ(console.shownText(), screenWith({
                                       {1, "year? 2024"},
                                       {2, "month(1-12)? 3"},
                                       {3, "Gregorian/Julian (G/J)? " + answer},
                                       {4, "year? 1999"},
                                       {5, "month(1-12)? "},
                                   }))
        << answer;
  }
  // Quoted, the letter counts as typed bare.
  FakeConsole quoted;
  quoted.type("\"2024\"\r3\r\"g\r");  // the closing quote may be left out
  runScripted(quoted);
  EXPECT_EQ(quoted.shownLines()[4].substr(0, 21), "MARCH           2024 ");
}

TEST(RequestDialogue, StopRequestWhileAQuestionWaitsEndsAtOnce) {
  FakeConsole console;
  // The stop comes before the Enter of the month, so the 3 is on the screen but the third question
  // is never asked.
  console.type("2024\r3").requestStop().type("\rg\r");
  const RunOutcome outcome = runScripted(console);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(console.shownText(), screenWith({{1, "year? 2024"}, {2, "month(1-12)? 3"}}));
  EXPECT_TRUE(console.reports().empty());
}

// The two texts differ only in the line number, which tells the report for the title from the one
// for the week rows.
const char* const titleError = "Line: 82 (in main module)\nSubscript out of range\nContinue?";
const char* const loopError = "Line: 106 (in main module)\nSubscript out of range\nContinue?";

TEST(RequestDialogue, MonthOutsideTheTablesIsReportedTwiceWhenTheUserGoesOn) {
  // 12.6 fails just as 13 does, so the month is rounded to the nearest whole number; cut down to
  // 12 it would be found in the tables.
  for (const std::string month : {"13", "12.6", "-1"}) {
    FakeConsole console;
    // One answer is queued for each of the two boxes.
    console.type("2024\r" + month + "\rg\r").answer(ReportAnswer::Yes).answer(ReportAnswer::Yes);
    runScripted(console);
    const auto& boxes = console.reports();
    ASSERT_EQ(boxes.size(), 2u) << month;
    EXPECT_EQ(boxes[0].title, "Unhandled Error #9");
    EXPECT_EQ(boxes[0].text, titleError);
    EXPECT_EQ(boxes[0].buttons, ReportButtons::YesNo);
    EXPECT_EQ(boxes[1].title, "Unhandled Error #9");
    EXPECT_EQ(boxes[1].text, loopError);
    // The first report comes when only the empty row has been written; the
    // second stands in front of the header, on the row of the missing title.
    const std::map<int, std::string> questions = {
        {1, "year? 2024"}, {2, "month(1-12)? " + month}, {3, "Gregorian/Julian (G/J)? g"}};
    EXPECT_EQ(boxes[0].screenBehind, screenWith(questions));
    auto withHeader = questions;
    // Without a title the header moves up to row 5, the row the title has in a good run.
    withHeader[5] = "Mo Tu We Th Fr SA SU";
    EXPECT_EQ(boxes[1].screenBehind, screenWith(withHeader));
    // Going on prints the six week rows below the header, then navigation.
    const std::vector<std::string> lines = console.shownLines();
    EXPECT_EQ(lines[4].substr(0, 20), "Mo Tu We Th Fr SA SU");
    // Index 12 is row 13, one higher than after a valid month, again because the title row is
    // missing.
    EXPECT_EQ(lines[12].substr(0, navigation.size()), navigation);
  }
}

TEST(RequestDialogue, NoInAnErrorReportEndsTheProgramAtOnce) {
  FakeConsole console;
  console.type("2024\r13\rg\r").answer(ReportAnswer::No);
  const RunOutcome outcome = runScripted(console);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  // The second report must not follow once the first was answered with No.
  EXPECT_EQ(console.reports().size(), 1u);

  FakeConsole second;
  // Here the program gets past the title and ends at the week rows, so the header is already on
  // the screen.
  second.type("2024\r13\rg\r").answer(ReportAnswer::Yes).answer(ReportAnswer::No);
  EXPECT_TRUE(runScripted(second).ended);
  ASSERT_EQ(second.reports().size(), 2u);
  EXPECT_EQ(second.shownLines()[4].substr(0, 20), "Mo Tu We Th Fr SA SU");
  EXPECT_EQ(second.shownLines()[5], std::string(80, ' '));  // no week row was printed
}

TEST(RequestDialogue, KeysTypedAheadAreTakenInOrder) {
  FakeConsole console;
  // Nine waiting keys are below the fifteen that the console can hold, so none is lost.
  console.burst("2024\r3\rg\r");  // nine keys typed before the first question
  runScripted(console);
  EXPECT_EQ(console.shownLines()[4].substr(0, 21), "MARCH           2024 ");
}

}  // namespace
