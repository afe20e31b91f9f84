// SPDX-License-Identifier: MIT
#pragma once
// A scripted console for running the calendar headlessly, which drives the
// dialogue's coroutine step by step as a front end's loop would.
//
// Keys arrive while the calendar waits, as a person types while the program
// waits: every poll that passes while the dialogue waits for a key with
// nothing waiting, and every pause, delivers the next item of the script (a
// key, a burst of keys, or a stop request) into the 15-key type-ahead buffer.
// Time is virtual: waiting only advances a clock, by a whole poll (the wait's
// pollMilliseconds) or pause, or by less for an item that arrives partway
// through a wait for a key, which ends the wait. Report boxes take their
// answers from a list and are recorded. drive throws ProgramEnded when the
// dialogue ends the program, and ScriptExhausted when it keeps waiting after
// the script is used up, so a test can look at the screen where it waits.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/calendar_run.h"
#include "dialogue/console.h"

struct ProgramEnded {
  int status;
};
struct ScriptExhausted {};

struct RecordedReport {
  std::string title;
  std::string text;
  ReportButtons buttons;
  std::string screenBehind;  // what the window showed when the box came up
};

class FakeConsole : public Console {
 public:
  // Each character of `keys` becomes a one-code key of its own, arriving one
  // per sleep.
  FakeConsole& type(std::string_view keys);
  // One key arriving alone.
  FakeConsole& press(Key key);
  // One key arriving this many milliseconds into the next poll or pause, as
  // a key pressed while the calendar waits.
  FakeConsole& pressAfter(int milliseconds, Key key);
  // Keys that all arrive during one sleep; those beyond 15 waiting are dropped.
  FakeConsole& burst(std::string_view keys);
  // Polls or sleeps that pass with nothing typed.
  FakeConsole& idle(int sleeps);
  // The user closes the window.
  FakeConsole& requestStop();
  // Answers for the next report boxes, in order.
  FakeConsole& answer(ReportAnswer answer);

  // How many polls or sleeps pass after the script is used up before
  // ScriptExhausted.
  int sleepsAfterScript = 3;
  // Called at every poll or sleep, before its script item arrives.
  std::function<void()> onSleep;

  // What the window shows now.
  const TextScreen& shown() const { return shownScreen; }
  std::string shownText() const { return screenText(shownScreen); }
  std::vector<std::string> shownLines() const;
  bool textCursorShown() const { return cursorShown; }
  const std::vector<RecordedReport>& reports() const { return boxes; }
  std::int64_t clockMilliseconds() const { return clock; }
  std::int64_t publishCount() const { return publishes; }
  bool scriptUsedUp() const { return script.empty(); }
  int keysDropped() const { return dropped; }

  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shownNow) override;
  void startPause(int milliseconds) override;
  void showReport(const ReportRequest& request) override;
  void closeReport() override;
  void exitProcess(int status) override;

  // Runs `task`, a part of the dialogue on `run`, until it finishes, feeding
  // it the script whenever it waits; returns its result.
  template <typename T>
  T drive(CalendarRun& run, Task<T> task) {
    task.start();
    while (!task.done()) serve(run);
    return task.result();
  }

 private:
  struct ScriptItem {
    std::vector<Key> keys;
    bool stop = false;
    int arrivesAfter = -1;  // milliseconds into its wait; -1: at the end of it
  };
  // Gives the waiting dialogue what it waits for, then resumes it.
  void serve(CalendarRun& run);
  void waitForInput(CalendarRun& run, int pollMilliseconds);
  void sleep(CalendarRun& run, int milliseconds);
  void deliverNextItem(CalendarRun& run);
  std::deque<ScriptItem> script;
  std::deque<ReportAnswer> answers;
  ReportAnswer reportAnswer = ReportAnswer::Ok;  // of the box that is up
  int exitStatus = -1;
  TextScreen shownScreen;
  bool cursorShown = false;
  std::vector<RecordedReport> boxes;
  std::int64_t clock = 0;
  std::int64_t publishes = 0;
  int idleSleepsLeft = -1;
  int dropped = 0;
};

// How a scripted run ended.
struct RunOutcome {
  bool ended = false;  // through exitProcess
  int status = -1;     // its exit status
};

// Runs the calendar on `console` until it ends or waits past the script.
RunOutcome runScripted(FakeConsole& console);
// The same on a run made by the test; `run` must be on a FakeConsole.
RunOutcome runScripted(CalendarRun& run);
