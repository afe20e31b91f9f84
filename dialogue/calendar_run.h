// SPDX-License-Identifier: MIT
#pragma once
// Everything one run of the calendar keeps: single records that live from
// start to end, what the user has typed and not yet had taken, and what the
// dialogue waits for; and the waits themselves, each a point where the
// dialogue's coroutine suspends until a front end resumes it (resumeRun).

#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "calendar/calendar_request.h"
#include "calendar/calendar_tables.h"
#include "calendar/month_layout.h"
#include "calendar/run_time_errors.h"
#include "dialogue/console.h"
#include "dialogue/report_request.h"
#include "dialogue/task.h"
#include "screen/text_screen.h"
#include "screen/type_ahead_buffer.h"

enum class DialogueStep { AskRequest, ShowMonth, EndProgram };

// What a suspended dialogue waits for.
enum class RunWait {
  Nothing,  // it runs, or has not started
  KeyOrStop,
  Pause,   // the end of a pause, or a stop
  Report,  // the answer of a report box, or a stop
  End,     // nothing: the run is over
};

struct CalendarRun {
  explicit CalendarRun(Console& runConsole) : console(runConsole) {}

  Console& console;   // where the run publishes; it knows nothing of who reads it
  FrameStack frames;  // where the frames of the run's tasks come from
  TextScreen screen;
  CalendarTables tables;
  CalendarRequest request;
  MonthLayout layout;
  MonthGrid grid;
  RunTimeErrors errors;
  TextScreen publishedScreen;  // what the console was last given to show

  // Filled by the front end, emptied by the dialogue.
  TypeAheadBuffer typeAhead;
  bool stopRequest = false;  // the user closed the window, pressed Ctrl+Break, or the process was asked to end

  RunWait waitingFor = RunWait::Nothing;
  coroutines::coroutine_handle<> waiter;  // the coroutine to resume when the wait is over
  // How long a wait for a key may leave a key or a stop unseen, in the
  // program's own terms: 10 ms at a question, 100 ms at the closing prompt.
  // A front end hears of both at once and is well inside it; a scripted
  // console lets this much virtual time pass when nothing comes.
  int pollMilliseconds = 0;
  int pauseMilliseconds = 0;
  bool pauseOver = false;
  std::optional<ReportAnswer> reportAnswer;
  bool ended = false;  // the dialogue ended the program and will not run again

  // Where the line input gets its two screen copies. Returns null when there
  // is no memory; tests replace it to make an allocation fail.
  std::function<std::unique_ptr<TextScreen>()> newScreenCopy = [] {
    return std::unique_ptr<TextScreen>(new (std::nothrow) TextScreen);
  };
};

// Whether this wait of the dialogue is over: what it waits for has come.
bool waitIsOver(const CalendarRun& run, RunWait wait);

// Resumes the dialogue as long as what it waits for has come: it runs on
// until it waits for something that has not, or ends. Front ends call it
// after they have fed the run what the user did, outside their own handlers.
void resumeRun(CalendarRun& run);

// Hands the run's screen to the console when it changed since it was last
// handed over. Called before every wait and every report, so the window shows
// all that was written before it and never a screen in the middle of a step.
void publishChangedScreen(CalendarRun& run);

// One wait of the dialogue: `co_await` it. It suspends only when what it
// waits for has not already come.
class RunWaitAwaiter {
 public:
  RunWaitAwaiter(CalendarRun& run, RunWait kind) : run_(run), kind_(kind) {}

  bool await_ready() const;
  void await_suspend(coroutines::coroutine_handle<> waiter);
  void await_resume();

 private:
  CalendarRun& run_;
  RunWait kind_;
};

// Publishes the screen, then waits until a key is waiting or a stop is requested.
RunWaitAwaiter awaitInput(CalendarRun& run, int pollMilliseconds);

// Publishes the screen, then pauses for this long; keys typed meanwhile wait
// in the buffer. A stop request ends the pause at once.
RunWaitAwaiter pauseRun(CalendarRun& run, int milliseconds);

// Publishes the screen and shows a report box, then waits for its answer.
// A stop request ends the wait, and the box goes; a box due after a stop
// request is not shown. Either way the answer is the box's refusal.
class ReportAwaiter {
 public:
  ReportAwaiter(CalendarRun& run, const ReportRequest& request) : run_(run), request_(request) {}

  bool await_ready() const { return run_.stopRequest; }
  void await_suspend(coroutines::coroutine_handle<> waiter);
  // Takes the box down, when it went up.
  ReportAnswer await_resume();

 private:
  CalendarRun& run_;
  const ReportRequest& request_;
  bool shown_ = false;
};
ReportAwaiter showReport(CalendarRun& run, const ReportRequest& request);
