#include "terminal/terminal_loop.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "terminal/key_reader.h"
#include "terminal/terminal_session.h"

TerminalLoop::TerminalLoop(ThreadedConsole& console, EventFd& wake, int signalFd)
    : console_(console), wake_(wake), signalFd_(signalFd) {}

void TerminalLoop::show() {
  view_.start();
  view_.show(screen_, false, nullptr);
}

void TerminalLoop::run() {
  for (;;) {
    pollfd watched[3] = {{signalFd_, POLLIN, 0}, {wake_.fd(), POLLIN, 0}, {inputOpen_ ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(watched, 3, -1) < 0) continue;  // EINTR: nothing came
    if (watched[0].revents != 0) takeSignals();
    if (watched[1].revents != 0 && wake_.take()) takeConsoleWork();
    if ((watched[2].revents & POLLIN) != 0) readKeys();
    if ((watched[2].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      // The terminal is gone, as when its window was closed.
      inputOpen_ = false;
      requestStop();
    }
    if (changed_) {
      changed_ = false;
      view_.show(screen_, cursorShown_ && !boxOpen_, boxOpen_ ? &box_ : nullptr);
    }
  }
}

void TerminalLoop::takeSignals() {
  signalfd_siginfo signal{};
  while (read(signalFd_, &signal, sizeof signal) == static_cast<ssize_t>(sizeof signal)) {
    if (signal.ssi_signo == SIGWINCH) {
      view_.resized();
      changed_ = true;
    } else if (signal.ssi_signo == SIGTSTP) {
      suspend();
    } else {
      requestStop();
    }
  }
}

// The shell gets its screen and line modes back while the program is
// stopped; once continued, the program takes the terminal over again and
// draws it whole, since the shell drew over it and its size may have changed.
void TerminalLoop::suspend() {
  restoreTerminal();
  // Stopped by SIGTSTP itself, so the shell says the job was stopped as for
  // any other; raised at this thread alone, where it is let through once.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // returns once the process is continued
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  setTerminalModes();
  view_.resized();
  changed_ = true;
}

void TerminalLoop::takeConsoleWork() {
  ConsoleWork work = console_.takeWork(screen_, cursorShown_);
  if (work.exitStatus) exitProcess(*work.exitStatus);
  if (work.displayChanged) changed_ = true;
  if (work.messageBox) {
    if (stopRequested_) {
      console_.answerMessageBox(refusalOf(work.messageBox->buttons));
    } else {
      box_.start(*work.messageBox);
      boxOpen_ = true;
      changed_ = true;
    }
  }
}

void TerminalLoop::readKeys() {
  readWaitingKeys(keys_, [this](const TerminalInput& input) { take(input); });
}

void TerminalLoop::take(const TerminalInput& input) {
  if (input.resized) {
    view_.resized();
    changed_ = true;
  }
  for (const TerminalKey& key : input.typed()) {
    if (!boxOpen_) {
      console_.enterKey(key.key);
      continue;
    }
    // The box has the keyboard; keys after its answer go to the calendar.
    const ReportStep step = box_.keyPressed(key.reportKey, false);
    if (step.answer) answerBox(*step.answer);
    if (step.focusMoved) changed_ = true;
  }
  if (input.stopRequested) requestStop();
}

void TerminalLoop::requestStop() {
  stopRequested_ = true;
  console_.requestStop();
  // The calendar waits for the box before it can see the stop: the box goes
  // as if it had been refused.
  if (boxOpen_) answerBox(box_.refusal());
}

void TerminalLoop::answerBox(MessageBoxAnswer answer) {
  boxOpen_ = false;
  changed_ = true;
  console_.answerMessageBox(answer);
}

// The calendar thread is parked for good; _Exit skips the destructors of
// everything it might still hold. The terminal goes back to the shell first.
void TerminalLoop::exitProcess(int status) {
  restoreTerminal();
  std::_Exit(status);
}
