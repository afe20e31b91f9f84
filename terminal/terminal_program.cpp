// SPDX-License-Identifier: MIT
// One thread owns the terminal, runs the calendar, and sleeps in poll() on
// the keys and the signals between them.

#include "terminal/terminal_program.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "os/stop_signals.h"
#include "terminal/terminal_loop.h"
#include "terminal/terminal_session.h"

namespace {

// A failure that ends the program leaves the terminal usable behind it.
[[noreturn]] void endOnFailure() {
  restoreTerminal();
  std::fputs("perpetual-calendar: ended by an internal error\n", stderr);
  std::abort();
}

}  // namespace

int runInTerminal() {
  // Beside the stop signals: SIGWINCH says the terminal's size changed,
  // SIGTSTP that a shell's job control wants the terminal back for a while.
  // Read from the descriptor by the loop, they need no handler; curses' own
  // handlers, installed when the terminal is opened, never run while they
  // are blocked.
  sigset_t others;
  sigemptyset(&others);
  sigaddset(&others, SIGWINCH);
  sigaddset(&others, SIGTSTP);
  const int signalFd = openStopSignalFd(others);
  if (signalFd < 0) {
    std::perror("perpetual-calendar");
    return 1;
  }
  if (!openTerminal()) return 1;
  std::set_terminate(endOnFailure);

  TerminalLoop loop(signalFd);
  loop.run();
}
