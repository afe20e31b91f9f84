#pragma once
// The main thread's loop in the terminal: it sleeps in poll() until a key, a
// signal or the calendar has something for it, then draws what changed. It
// serves the report box itself: while one is up, keys answer it; a box never
// holds up a stop request. Main thread only; the only caller of curses.

#include "console/report_dialog.h"
#include "console/threaded_console.h"
#include "posix/event_fd.h"
#include "screen/text_screen.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_view.h"

class TerminalLoop {
 public:
  // `wake` is how the calendar thread says that it has work for the loop;
  // `signalFd` reads the stop signals and SIGWINCH.
  TerminalLoop(ThreadedConsole& console, EventFd& wake, int signalFd);

  // Shows the blank screen before the calendar starts.
  void show();
  // Serves the terminal until the calendar ends the process.
  [[noreturn]] void run();

 private:
  void takeSignals();
  void suspend();
  void takeConsoleWork();
  void readKeys();
  void take(const TerminalInput& input);
  void requestStop();
  void answerBox(MessageBoxAnswer answer);
  [[noreturn]] void exitProcess(int status);

  ThreadedConsole& console_;
  EventFd& wake_;
  int signalFd_;
  TerminalView view_;
  TerminalKeyTranslator keys_;
  ReportDialog box_;
  bool boxOpen_ = false;
  bool stopRequested_ = false;  // after a stop request no further box is shown
  bool inputOpen_ = true;       // the terminal has not hung up
  bool changed_ = false;        // something must be drawn

  TextScreen screen_;  // the screen as last taken from the calendar
  bool cursorShown_ = false;
};
