// SPDX-License-Identifier: MIT
#include "terminal/terminal_loop.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "os/stop_signals.h"
#include "terminal/terminal_session.h"

namespace {

// _Exit: the dialogue's coroutine is suspended for good, and nothing it holds
// needs a destructor. The terminal goes back to the shell first.
[[noreturn]] void leave(int status) {
  restoreTerminal();
  std::_Exit(status);
}

}  // namespace

TerminalLoop::TerminalLoop(int signalFd) : signalFd_(signalFd), keys_(keySequencesOfTerminal()), console_(leave) {}

void TerminalLoop::run() {
  view_.start();
  console_.holdKeys(!view_.showsScreen());
  console_.start();
  draw();
  for (;;) {
    pollfd watched[2] = {{signalFd_, POLLIN, 0}, {inputOpen_ ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(watched, 2, pollTimeout()) > 0) {
      if (watched[0].revents != 0) takeSignals();
      // One slice at most, then the signals and the stop again.
      const bool gone = (watched[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
      if ((watched[1].revents & POLLIN) != 0) {
        const auto inputs = keys_.readSlice(STDIN_FILENO);
        if (inputs) takeAll(*inputs);
        if (!inputs) inputOpen_ = false;
      }
      if (gone) inputOpen_ = false;
      // The terminal is gone, as when its window was closed.
      if (!inputOpen_) console_.requestStop();
    }
    takeAll(keys_.releaseHeldIfDue());
    console_.endPauseIfDue();
    console_.resume();
    if (!drawDeferred()) draw();
  }
}

// While a burst of input streams in, the screen is drawn once a frame, not
// once a slice: the slices after it would change it again at once, and the
// terminal would spend its time drawing what nobody sees.
bool TerminalLoop::drawDeferred() const {
  if (!inputOpen_ || std::chrono::steady_clock::now() - lastDraw_ >= FrameInterval) return false;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

// The sooner of the calendar's timeout and the end of the escape delay or
// of a paste's quiet gap.
int TerminalLoop::pollTimeout() const {
  const int calendar = console_.pollTimeout();
  const int held = keys_.msUntilHeldDue();
  if (calendar < 0) return held;
  if (held < 0) return calendar;
  return std::min(calendar, held);
}

void TerminalLoop::takeSignals() {
  while (const int signal = takeSignal(signalFd_)) {
    if (signal == SIGWINCH) {
      sizeChanged();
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
  sizeChanged();
}

// Drawn anew at the size the terminal has now; keys wait while the screen
// does not fit.
void TerminalLoop::sizeChanged() {
  view_.resized();
  redraw_ = true;
  console_.holdKeys(!view_.showsScreen());
}

void TerminalLoop::takeAll(std::span<const TerminalInput> inputs) {
  for (const TerminalInput& input : inputs) {
    if (input.resized) sizeChanged();
    console_.take(input);
    // Ctrl+Z after the keys typed before it, the keys after it once continued.
    if (input.suspendRequested) suspend();
  }
}

void TerminalLoop::draw() {
  const bool changed = console_.takeChanged();
  if (!changed && !redraw_) return;
  redraw_ = false;
  lastDraw_ = std::chrono::steady_clock::now();
  view_.show(console_.screen(), console_.cursorShown(), console_.box());
}
