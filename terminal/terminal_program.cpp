// The main thread owns the terminal and sleeps in poll() on its keys, on the
// calendar's wake-ups and on the signals; the calendar runs on a thread
// beside it.

#include "terminal/terminal_program.h"

#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "console/run_calendar.h"
#include "console/threaded_console.h"
#include "posix/event_fd.h"
#include "posix/stop_signals.h"
#include "terminal/terminal_loop.h"
#include "terminal/terminal_session.h"

namespace {

// The stop signals end the run; SIGWINCH says the terminal's size changed,
// SIGTSTP that a shell's job control wants the terminal back for a while.
// Blocked in every thread and read from a descriptor by the main thread's
// poll, they wake nobody else and need no handler: curses' own handler for
// SIGTSTP would run on whichever thread the signal found.
int openSignalFd() {
  sigset_t signals = stopSignalSet();
  sigaddset(&signals, SIGWINCH);
  sigaddset(&signals, SIGTSTP);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
}

// A failure that ends the program leaves the terminal usable behind it.
[[noreturn]] void endOnFailure() {
  restoreTerminal();
  std::fputs("perpetual-calendar: ended by an internal error\n", stderr);
  std::abort();
}

}  // namespace

int runInTerminal() {
  // Before any thread exists, so that every thread leaves these signals to
  // the descriptor.
  const int signalFd = openSignalFd();
  EventFd wake;
  if (signalFd < 0 || !wake.open()) {
    std::perror("perpetual-calendar");
    return 1;
  }
  if (!openTerminal()) return 1;
  std::set_terminate(endOnFailure);

  ThreadedConsole console([&wake] { return wake.send(); });
  TerminalLoop loop(console, wake, signalFd);
  loop.show();  // the terminal is taken over before the calendar starts
  std::thread calendar([&console] { runCalendar(console); });
  calendar.detach();
  loop.run();
}
