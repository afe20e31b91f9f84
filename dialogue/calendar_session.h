// SPDX-License-Identifier: MIT
#pragma once
// A run of the calendar as its host holds it (host/calendar_host.h): the
// dialogue's coroutine, and the calls through which a face's event loop
// feeds it what the user did and lets it run on; the run publishes into the
// Console it is given. One thread: the host calls these from the face's
// loop, never from inside a handler that the dialogue's output could re-enter
// (feeding only takes note; resume runs the dialogue).

#include <deque>
#include <span>

#include "dialogue/calendar_run.h"
#include "dialogue/console.h"

class CalendarSession {
 public:
  explicit CalendarSession(Console& console);

  // Clears the screen and runs the dialogue up to its first wait.
  void start();

  // A key typed; dropped when 15 keys wait.
  void enterKey(Key key);
  // Types these keys after any that wait, at the calendar's pace: each key
  // the dialogue takes lets the next one into the type-ahead buffer, so none
  // is dropped however long the paste. Until the last is in, the buffer stays
  // full, and a key typed by hand meanwhile is dropped like any key pressed
  // while 15 wait. A stop request abandons what is left.
  void paste(std::span<const Key> keys);
  // The user closed the window, pressed Ctrl+Break, or the process was asked
  // to end. Ends whatever the dialogue waits for, a report box included.
  void requestStop();
  // The button pressed on the report box that is up; the first one counts.
  void answerReport(ReportAnswer answer);
  // The pause the console was asked for (Console::startPause) is over.
  void endPause();

  // Runs the dialogue on while what it waits for has come. A paste goes in
  // one type-ahead buffer at a time, so that the loop sees its own events
  // between them: while pasteWaiting(), call again without sleeping.
  void resume();
  bool pasteWaiting() const;
  // Pasted keys not yet in the type-ahead buffer, for a front end that hands
  // a long paste in piece by piece.
  std::size_t pastedKeysLeft() const { return pasted_.size(); }

  bool ended() const { return run_.ended; }
  RunWait waitingFor() const { return run_.waitingFor; }
  const CalendarRun& run() const { return run_; }
  // Where the frames of the session's dialogue come from.
  const FrameStack& frames() const { return run_.frames; }

 private:
  void movePastedKeysIn();

  CalendarRun run_;
  Task<> dialogue_;
  std::deque<Key> pasted_;  // pasted keys not yet in the type-ahead buffer
};
