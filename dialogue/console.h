// SPDX-License-Identifier: MIT
#pragma once
// Where a run of the dialogue publishes what it shows: its text screen, the
// text cursor, a pause, report boxes and the end of the run. The faces never
// implement it: their one host (host/calendar_host.h) owns the one that
// takes note of it all (RunPublication); printing (dialogue/month_printout.cpp)
// and the tests' scripted console (tests/fake_console.h) have their own.
// What the user does (keys, a stop request, a report's answer, the end of a
// pause) goes the other way, into a CalendarSession.
//
// Every call comes from inside the dialogue, which runs when its host
// resumes it, on the program's one thread.

#include "dialogue/report_request.h"
#include "screen/text_screen.h"

class Console {
 public:
  virtual ~Console() = default;

  // Shows this screen from now on. Called with a finished screen, and only
  // when it differs from the one published before.
  virtual void publishScreen(const TextScreen& screen) = 0;

  // The text cursor is shown only while an answer is typed.
  virtual void showTextCursor(bool shown) = 0;

  // The dialogue pauses for this long; CalendarSession::endPause ends the
  // pause. Keys typed meanwhile wait in the type-ahead buffer.
  virtual void startPause(int milliseconds) = 0;

  // Puts up a modal box owned by the window, without an icon; Yes is the
  // default of Yes/No. CalendarSession::answerReport gives the button
  // pressed; closing the box counts as No (or OK).
  virtual void showReport(const ReportRequest& request) = 0;
  // The box's wait is over, answered or ended by a stop request: take it down.
  virtual void closeReport() = 0;

  // Ends the process with this exit status; the window closes with it. A
  // console that cannot end its process (a page, a test) returns, and the
  // dialogue never runs again.
  virtual void exitProcess(int status) = 0;
};
