// SPDX-License-Identifier: MIT
#include "dialogue/navigation.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <malloc.h>
#endif

#include <string>
#include <vector>

#include "fake_console.h"
#include "month_transcript.h"

namespace {

// Runs the calendar program against a FakeConsole and checks what its month navigation leaves
// behind. Keys are queued first, then runScripted feeds them through the questions, and the final
// screen is compared with a transcript built from requestLines, monthBlock and the navigation
// prompt. Further tests read the console's clock to time the closing wait, call the month stepping
// directly on floats, and sample the heap during a long session.
const std::string navigation = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? ";
const std::string closing = "Press any key to continue";

// The answers are echoed exactly as typed, so the case of the letter matters: a run answered with
// "G" needs "G" here, not "g".
std::vector<std::string> requestLines(const std::string& year, const std::string& month, const std::string& system) {
  return {"year? " + year, "month(1-12)? " + month, "Gregorian/Julian (G/J)? " + system};
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

TEST(Navigation, NextAndPreviousPrintEachMonthBelowTheOneBefore) {
  FakeConsole console;
  console.type("2024\r11\rg\rn\rn\rp\r");
  runScripted(console);
  std::vector<std::string> lines = requestLines("2024", "11", "g");
  append(lines, monthBlock(2024, 11, CalendarSystem::Gregorian));
  lines.push_back(navigation + "n");
  append(lines, monthBlock(2024, 12, CalendarSystem::Gregorian));
  lines.push_back(navigation + "n");
  append(lines, monthBlock(2025, 1, CalendarSystem::Gregorian));
  lines.push_back(navigation + "p");
  append(lines, monthBlock(2024, 12, CalendarSystem::Gregorian));
  // The script is used up here, so the last prompt stands without an answer. The transcript has 47
  // lines, of which the last 24 show: row 1 is the empty row that closes the first December block,
  // and this prompt is on row 24.
  lines.push_back(navigation);
  EXPECT_EQ(console.shownText(), screenOfTranscript(lines));
  EXPECT_EQ(console.shown().cursorRow, 24);
}

TEST(Navigation, DifferentAsksTheThreeQuestionsBelowWithoutClearing) {
  FakeConsole console;
  console.type("1582\r10\rj\rd\r1582\r10\rG\r");
  runScripted(console);
  // These 28 lines lose their first four to scrolling, so row 1 is the title of the Julian month.
  // Keeping that month visible above the second set of questions is what proves the screen was not
  // cleared. The same month is asked for in both systems because its weekdays differ between them.
  std::vector<std::string> lines = requestLines("1582", "10", "j");
  append(lines, monthBlock(1582, 10, CalendarSystem::Julian));
  lines.push_back(navigation + "d");
  append(lines, requestLines("1582", "10", "G"));
  append(lines, monthBlock(1582, 10, CalendarSystem::Gregorian));
  lines.push_back(navigation);
  EXPECT_EQ(console.shownText(), screenOfTranscript(lines));
}

TEST(Navigation, EveryOtherAnswerEndsThroughTheClosingPrompt) {
  // Longer words and letters with a blank beside them are included because an answer is neither
  // trimmed nor cut to its first letter: "next" and " N" end the program instead of stepping.
  for (const std::string answer : {"", "Q", "q", "x", "next", "nn", " N", "N "}) {
    FakeConsole console;
    // The idle polls before the "z" make sure the closing prompt really waits. Had the program
    // ended without waiting, the "z" would be left in the script and scriptUsedUp would be false.
    console.type("2024\r3\rg\r" + answer + "\r").idle(4).type("z");
    const RunOutcome outcome = runScripted(console);
    EXPECT_TRUE(outcome.ended) << answer;
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(console.scriptUsedUp()) << "the wait ended before the key";
    // The prompt stands on row 25; the rows below the last output stay blank.
    std::vector<std::string> lines = requestLines("2024", "3", "g");
    append(lines, monthBlock(2024, 3, CalendarSystem::Gregorian));
    lines.push_back(navigation + answer);
    std::string expected = screenOfTranscript(lines);
    // Each row takes 81 characters of the screen text, so row 25 starts at 24 * 81 = 1944.
    // Replacing exactly as many characters as the prompt has keeps the rest of the row in place.
    expected.replace(24 * 81, closing.size(), closing);
    EXPECT_EQ(console.shownText(), expected) << answer;
    EXPECT_FALSE(console.textCursorShown());
  }
}

TEST(Navigation, ClosingWaitPollsEveryTenthOfASecondForAnyKey) {
  FakeConsole console;
  console.type("2024\r3\rg\rq\r").idle(3).press(extendedKey());
  EXPECT_TRUE(runScripted(console).ended);
  EXPECT_TRUE(console.scriptUsedUp());
  // One 10 ms poll per key typed at the questions, then four 100 ms polls:
  // three that find nothing and the one that takes the key.
  const std::int64_t questionPolls = std::string("2024\r3\rg\rq\r").size() * 10;
  // The script has 11 keys, giving 110 ms for the questions and 510 ms in all.
  EXPECT_EQ(console.clockMilliseconds(), questionPolls + 4 * 100);
}

TEST(Navigation, AKeyEndsTheClosingWaitTheMomentItArrives) {
  FakeConsole console;
  console.type("2024\r3\rg\rq\r").pressAfter(7, extendedKey());
  EXPECT_TRUE(runScripted(console).ended);
  EXPECT_TRUE(console.scriptUsedUp());
  // The total is 110 + 7 = 117 ms. A wait that slept out its full tenth of a second before looking
  // for the key would give 210.
  EXPECT_EQ(console.clockMilliseconds(), static_cast<std::int64_t>(std::string("2024\r3\rg\rq\r").size()) * 10 + 7);
}

TEST(Navigation, KeysTypedBeforeTheClosingPromptAreDropped) {
  FakeConsole console;
  // The "x" and the Enter after it are already waiting when the closing prompt appears. If they
  // were kept, "x" would end the wait and the "z" would stay in the script.
  console.type("2024\r3\rg\r").burst("q\rx\r").idle(2).type("z");
  EXPECT_TRUE(runScripted(console).ended);
  EXPECT_TRUE(console.scriptUsedUp()) << "a key typed before the prompt ended the wait";
}

TEST(Navigation, StopRequestDuringTheClosingWaitEndsAtOnce) {
  FakeConsole console;
  console.type("2024\r3\rg\rq\r").idle(2).requestStop().idle(5);
  const RunOutcome outcome = runScripted(console);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  // The five idle polls queued after the stop must be left over.
  EXPECT_FALSE(console.scriptUsedUp());  // ended at the poll that saw the stop
  EXPECT_EQ(console.shownLines()[24].substr(0, closing.size()), closing);
}

TEST(Navigation, ClosingPromptGoesToTheBottomRowEvenAfterOutputNearTheTop) {
  FakeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  writeLine(run.screen, "only line");
  console.type("k");
  // The closing routine is driven directly, without any questions, so that the screen holds a
  // single line. The end of the program reaches the caller as a ProgramEnded exception.
  EXPECT_THROW(console.drive(run, endProgram(run)), ProgramEnded);
  EXPECT_EQ(console.shownText(), screenWith({{1, "only line"}, {25, closing}}));
}

// One starting month with the results expected from a step forward and a step back, each taken
// from the same start.
struct StepCase {
  float year;
  float month;
  float nextYear;
  float nextMonth;
  float previousYear;
  float previousMonth;
};

TEST(Navigation, SteppingByOneMonthInFloats) {
  // Forward, a month of 12 or more becomes month 1 of the next year; back, a month of 1 or less
  // becomes month 12 of the year before. Other months move by exactly 1 and keep their fraction,
  // so 11.5 goes to 12.5, and only the next step turns the year. From 16777216 on, floats are 2
  // apart: 16777216 + 1 rounds back to 16777216, while 16777218 + 1 rounds to 16777220.
  const StepCase cases[] = {
      {2024, 12, 2025, 1, 2024, 11},
      {2024, 1, 2024, 2, 2023, 12},
      {2024, 13, 2025, 1, 2024, 12},
      {2024, 0, 2024, 1, 2023, 12},
      {2024, -3, 2024, -2, 2023, 12},
      {2024, 2.5f, 2024, 3.5f, 2024, 1.5f},
      {2024, 11.5f, 2024, 12.5f, 2024, 10.5f},
      {2024, 12.5f, 2025, 1, 2024, 11.5f},
      {2024, 1.5f, 2024, 2.5f, 2024, 0.5f},
      {2024, 0.5f, 2024, 1.5f, 2023, 12},
      {1, 1, 1, 2, 0, 12},
      {16777216, 12, 16777216, 1, 16777216, 11},
      {16777216, 1, 16777216, 2, 16777215, 12},
      {16777218, 1, 16777218, 2, 16777216, 12},  // 16777217 rounds to even
      {16777218, 12, 16777220, 1, 16777218, 11},
  };
  for (const StepCase& c : cases) {
    CalendarRequest forward{c.year, c.month, CalendarSystem::Julian, 0};
    stepForward(forward);
    EXPECT_EQ(forward.Year, c.nextYear) << c.year << "/" << c.month;
    EXPECT_EQ(forward.Month, c.nextMonth) << c.year << "/" << c.month;
    EXPECT_EQ(forward.System, CalendarSystem::Julian);
    CalendarRequest back{c.year, c.month, CalendarSystem::Gregorian, 1};
    stepBack(back);
    EXPECT_EQ(back.Year, c.previousYear) << c.year << "/" << c.month;
    EXPECT_EQ(back.Month, c.previousMonth) << c.year << "/" << c.month;
  }
}

// A thousand months forward and a thousand back in one run.
void typeLongSession(FakeConsole& console) {
  // The steps run from March 2024 to July 2107 and back, so the session must end on the month it
  // began with.
  constexpr int steps = 1000;
  console.type("2024\r3\rg\r");
  for (int i = 0; i < steps; ++i) console.type("n\r");
  for (int i = 0; i < steps; ++i) console.type("p\r");
}

TEST(Navigation, LongSessionEndsOnTheRightScreen) {
  FakeConsole console;
  typeLongSession(console);
  runScripted(console);

  // Only the end of the session is built: these 33 lines are more than the 24 that show, and of
  // the May block just its closing empty row remains.
  std::vector<std::string> lines;
  append(lines, monthBlock(2024, 5, CalendarSystem::Gregorian));
  lines.push_back(navigation + "p");
  append(lines, monthBlock(2024, 4, CalendarSystem::Gregorian));
  lines.push_back(navigation + "p");
  append(lines, monthBlock(2024, 3, CalendarSystem::Gregorian));
  lines.push_back(navigation);
  EXPECT_EQ(console.shownText(), screenOfTranscript(lines));
}

// AddressSanitizer's allocator keeps books of its own: the C library's heap
// statistics read 0 under it.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_STATISTICS_UNAVAILABLE 1
#elif defined(_WIN32)
// mallinfo2 is glibc's; the Windows C runtime has no such count.
#define HEAP_STATISTICS_UNAVAILABLE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature. The check is nested because a preprocessor
// without that feature could not parse the call in the same condition.
#define HEAP_STATISTICS_UNAVAILABLE 1
#endif
#endif

TEST(Navigation, LongSessionKeepsTheHeapInUseFlat) {
#ifdef HEAP_STATISTICS_UNAVAILABLE
  GTEST_SKIP() << "no heap statistics from this C library (AddressSanitizer's or Windows')";
#else
  FakeConsole console;
  typeLongSession(console);
  std::vector<std::size_t> heapInUse;
  int sleeps = 0;
  console.onSleep = [&] {
    // uordblks is the number of bytes handed out by malloc and not yet freed. With one sleep per
    // key, the 4009 keys give about twenty samples.
    if (++sleeps % 200 == 0) heapInUse.push_back(mallinfo2().uordblks);
  };
  runScripted(console);

  // Four samples keep the baseline, the second one, well apart from the last.
  ASSERT_GE(heapInUse.size(), 4u);
  // Without this check, a count stuck at 0 would pass the comparison below.
  ASSERT_GT(heapInUse[1], 0u) << "the allocator reported no heap in use: nothing was measured";
  // Some growth in the first months is the fake's own bookkeeping settling.
  EXPECT_LE(heapInUse.back(), heapInUse[1] + 1024) << "heap grew over the session";
#endif
}

}  // namespace
