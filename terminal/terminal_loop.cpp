#include "terminal/terminal_loop.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "posix/stop_signals.h"
#include "terminal/key_reader.h"
#include "terminal/terminal_session.h"

namespace {

// _Exit: the dialogue's coroutine is suspended for good, and nothing it holds
// needs a destructor. The terminal goes back to the shell first.
[[noreturn]] void leave(int status) {
  restoreTerminal();
  std::_Exit(status);
}

}  // namespace

TerminalLoop::TerminalLoop(int signalFd) : signalFd_(signalFd), console_(leave) {}

void TerminalLoop::run() {
  view_.start();
  console_.start();
  draw();
  for (;;) {
    pollfd watched[2] = {{signalFd_, POLLIN, 0}, {inputOpen_ ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(watched, 2, console_.pollTimeout()) > 0) {
      if (watched[0].revents != 0) takeSignals();
      if ((watched[1].revents & POLLIN) != 0) readKeys();
      if ((watched[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        // The terminal is gone, as when its window was closed.
        inputOpen_ = false;
        console_.requestStop();
      }
    }
    console_.endPauseIfDue();
    console_.resume();
    draw();
  }
}

void TerminalLoop::takeSignals() {
  while (const int signal = takeSignal(signalFd_)) {
    if (signal == SIGWINCH) {
      view_.resized();
      redraw_ = true;
    } else if (signal == SIGTSTP) {
      suspend();
    } else {
      console_.requestStop();
    }
  }
}

// The shell gets its screen and line modes back while the program is
// stopped; once continued, the program takes the terminal over again and
// draws it whole, since the shell drew over it and its size may have changed.
void TerminalLoop::suspend() {
  restoreTerminal();
  // Stopped by SIGTSTP itself, so that the shell says the job was stopped as
  // for any other: let through once, it stops the process until SIGCONT.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // returns once the process is continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  setTerminalModes();
  view_.resized();
  redraw_ = true;
}

void TerminalLoop::readKeys() {
  readWaitingKeys(keys_, [this](const TerminalInput& input) {
    if (input.resized) {
      view_.resized();
      redraw_ = true;
    }
    console_.take(input);
  });
}

void TerminalLoop::draw() {
  const bool changed = console_.takeChanged();
  if (!changed && !redraw_) return;
  redraw_ = false;
  view_.show(console_.screen(), console_.cursorShown(), console_.box());
}
