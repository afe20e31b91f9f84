// SPDX-License-Identifier: MIT
// The session as a front end's loop drives it: what it feeds in, when the
// dialogue runs, and what the console is asked to do. Real time plays no part:
// a pause lasts until the test ends it.

#include "dialogue/calendar_session.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen_expectation.h"

namespace {

// Records what the dialogue asked of it, in order.
class RecordingConsole final : public Console {
 public:
  TextScreen shown;
  bool cursorShown = false;
  std::vector<std::string> calls;  // "pause 250", "report <title>", "close report", "exit 0"

  void publishScreen(const TextScreen& screen) override { shown = screen; }
  void showTextCursor(bool shownNow) override { cursorShown = shownNow; }
  void startPause(int milliseconds) override { calls.push_back("pause " + std::to_string(milliseconds)); }
  void showReport(const ReportRequest& request) override { calls.push_back(std::string("report ") + request.title); }
  void closeReport() override { calls.push_back("close report"); }
  void exitProcess(int status) override { calls.push_back("exit " + std::to_string(status)); }
};

struct Session : testing::Test {
  RecordingConsole console;
  CalendarSession session{console};

  void SetUp() override { session.start(); }
  void typeKeys(std::string_view keys) {
    for (const char c : keys) session.enterKey(oneCodeKey(static_cast<unsigned char>(c)));
    session.resume();
  }
  static std::vector<Key> keysOf(std::string_view text) {
    std::vector<Key> keys;
    for (const char c : text) keys.push_back(oneCodeKey(static_cast<unsigned char>(c)));
    return keys;
  }
};

TEST_F(Session, RunsOnlyWhenResumedAndShowsWhatTheKeysDid) {
  EXPECT_EQ(session.waitingFor(), RunWait::KeyOrStop);
  EXPECT_EQ(screenText(console.shown), screenWith({{1, "year? "}}));
  EXPECT_TRUE(console.cursorShown);

  session.enterKey(oneCodeKey('7'));
  EXPECT_EQ(screenText(console.shown), screenWith({{1, "year? "}})) << "the dialogue ran before it was resumed";
  session.resume();
  EXPECT_EQ(screenText(console.shown), screenWith({{1, "year? 7"}}));
}

TEST_F(Session, APasteGoesInWholeAtTheCalendarsPaceAndHandTypedKeysMeanwhileAreDropped) {
  // 33 keys: more than twice the type-ahead buffer.
  const std::vector<Key> pasted = keysOf("2024\r3\rg\rn\rn\rn\rn\rn\rp\rd\r1999\r12\rj\r");
  ASSERT_EQ(pasted.size(), 33u);
  session.paste(pasted);
  session.enterKey(oneCodeKey('z'));  // typed by hand while the paste goes in
  int rounds = 0;
  do {
    session.resume();
    ++rounds;
  } while (session.pasteWaiting() && rounds < 100);
  EXPECT_FALSE(session.pasteWaiting());
  EXPECT_GE(rounds, 3) << "the paste went in faster than one buffer at a time";

  const std::string screen = screenText(console.shown);
  EXPECT_NE(screen.find("DECEMBER        1999 "), std::string::npos) << screen;
  EXPECT_EQ(screen.find('z'), std::string::npos) << "a key typed by hand joined the paste";
  EXPECT_EQ(session.run().request.System, CalendarSystem::Julian);
}

TEST_F(Session, AStopAbandonsTheRestOfAPaste) {
  session.paste(keysOf("2024\r3\rg\rn\rn\rn\rn\rn\rn\r"));
  session.requestStop();
  session.resume();
  EXPECT_TRUE(session.ended());
  EXPECT_FALSE(session.pasteWaiting());
  EXPECT_EQ(console.calls, (std::vector<std::string>{"exit 0"}));
}

TEST_F(Session, ABoxIsAnsweredThroughTheSessionAndTakenDownByTheDialogue) {
  typeKeys("2024\r13\rg\r");
  EXPECT_EQ(session.waitingFor(), RunWait::Report);
  EXPECT_EQ(console.calls, (std::vector<std::string>{"report Unhandled Error #9"}));

  typeKeys("n");  // keys typed while the box is up wait for the next question
  session.answerReport(ReportAnswer::Yes);
  session.resume();
  EXPECT_EQ(console.calls,
            (std::vector<std::string>{"report Unhandled Error #9", "close report", "report Unhandled Error #9"}));
  session.answerReport(ReportAnswer::No);
  session.resume();
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(console.calls.back(), "exit 0");
}

TEST_F(Session, TheFirstAnswerToABoxHolds) {
  typeKeys("2024\r13\rg\r");
  ASSERT_EQ(session.waitingFor(), RunWait::Report);
  session.answerReport(ReportAnswer::Yes);
  session.answerReport(ReportAnswer::No);  // a second key in the same turn
  session.resume();
  EXPECT_FALSE(session.ended());
  EXPECT_EQ(session.waitingFor(), RunWait::Report);  // the next report of the month
}

TEST_F(Session, AStopWhileABoxIsUpEndsItsWaitTakesItDownAndEndsTheRun) {
  typeKeys("2024\r13\rg\r");
  ASSERT_EQ(session.waitingFor(), RunWait::Report);
  session.requestStop();
  session.resume();
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(console.calls, (std::vector<std::string>{"report Unhandled Error #9", "close report", "exit 0"}));
  // An answer that comes after the end changes nothing.
  session.answerReport(ReportAnswer::Yes);
  session.resume();
  EXPECT_EQ(console.calls.size(), 3u);
}

TEST_F(Session, TheBellPausesUntilThePauseIsOverAndKeysTypedMeanwhileWait) {
  typeKeys("1\a2");
  EXPECT_EQ(session.waitingFor(), RunWait::Pause);
  EXPECT_EQ(console.calls, (std::vector<std::string>{"pause 250"}));
  EXPECT_EQ(screenText(console.shown), screenWith({{1, "year? 1"}}));
  typeKeys("3\r");
  EXPECT_EQ(session.waitingFor(), RunWait::Pause);
  session.endPause();
  session.resume();
  EXPECT_EQ(screenText(console.shown), screenWith({{1, "year? 123"}, {2, "month(1-12)? "}}));
}

TEST_F(Session, AStopEndsAPauseAtOnce) {
  typeKeys("\a");
  ASSERT_EQ(session.waitingFor(), RunWait::Pause);
  session.requestStop();
  session.resume();
  EXPECT_TRUE(session.ended());
}

// The deepest chain of a run fits in the session's own frame stack with room
// to spare, and a second session's frames are not on it. Frames left on it
// when the session goes end the program.
TEST(SessionFrames, TheDeepestChainFitsWithRoomInTheSessionsOwnStack) {
  RecordingConsole console;
  CalendarSession session(console);
  session.start();
  for (const char c : std::string_view("2024\r13\rg\r")) session.enterKey(oneCodeKey(static_cast<unsigned char>(c)));
  session.resume();
  ASSERT_EQ(session.waitingFor(), RunWait::Report);  // the deepest chain: a report inside a month
  const std::size_t deepest = session.frames().inUse();
  EXPECT_GT(deepest, 0u);
  EXPECT_LT(session.frames().highWater(), FrameStack::Capacity / 2);

  RecordingConsole otherConsole;
  CalendarSession other(otherConsole);
  other.start();
  EXPECT_GT(other.frames().inUse(), 0u);
  EXPECT_EQ(session.frames().inUse(), deepest);
}

}  // namespace
