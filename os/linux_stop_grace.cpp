// SPDX-License-Identifier: MIT
// The stop's grace on Linux: a POSIX timer on the monotonic clock that
// raises SIGALRM, and the terminal opened anew through /proc/self/fd so
// that its restore can be written without blocking.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "os/stop_grace.h"

namespace {

timer_t graceTimer{};
volatile sig_atomic_t timerMade = 0;
volatile sig_atomic_t graceArmed = 0;
timespec stopTime{};  // when the grace was armed

// The terminal's restore, complete only while `restoreReady` is set.
constexpr std::size_t MostRestoreBytes = 1024;
char restoreBytes[MostRestoreBytes];
std::size_t restoreLength = 0;
termios restoreModes{};
int restoreFd = -1;
bool restoreFdOwned = false;  // opened here, not the caller's
volatile sig_atomic_t restoreReady = 0;
volatile sig_atomic_t terminalHeld = 0;

// Milliseconds from now until RestoreDeadlineMilliseconds after the stop.
long msUntilRestoreDeadline() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long passed = (now.tv_sec - stopTime.tv_sec) * 1000 + (now.tv_nsec - stopTime.tv_nsec) / 1'000'000;
  return RestoreDeadlineMilliseconds - passed;
}

// Writes the restore, waiting while the terminal takes nothing until the
// restore's deadline; false when the deadline came first.
bool writeRestore(bool waits) {
  std::size_t done = 0;
  while (done < restoreLength) {
    const ssize_t written = write(restoreFd, restoreBytes + done, restoreLength - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written == 0 || errno != EAGAIN) return true;  // the terminal is gone: nothing more to do for it
    const long left = msUntilRestoreDeadline();
    if (!waits || left <= 0) return false;
    pollfd writable{restoreFd, POLLOUT, 0};
    poll(&writable, 1, static_cast<int>(left));
  }
  return true;
}

bool inBackground() {
  const pid_t foreground = tcgetpgrp(restoreFd);
  return foreground > 0 && foreground != getpgrp();
}

void giveTerminalBack() {
  if (restoreReady == 0 || terminalHeld == 0) return;
  // Nothing here may stop the process: in the background a write (with
  // TOSTOP) or a mode change raises SIGTTOU, which does not stop a process
  // that blocks it. The process ends right after, so the mask stays.
  sigset_t terminalStops;
  sigemptyset(&terminalStops);
  sigaddset(&terminalStops, SIGTTOU);
  sigaddset(&terminalStops, SIGTTIN);
  sigprocmask(SIG_BLOCK, &terminalStops, nullptr);
  if (!writeRestore(true)) {
    // CAN, which the restore begins with, ends a sequence that the discarded
    // output may have cut off in the middle.
    tcflush(restoreFd, TCOFLUSH);
    writeRestore(false);
  }
  if (!inBackground()) tcsetattr(restoreFd, TCSANOW, &restoreModes);
}

void endAfterGrace(int) {
  giveTerminalBack();
  _exit(0);
}

// A descriptor of its own for the terminal on `fd`, opened anew so that it
// can be non-blocking without changing `fd` (a shared description); `fd`
// itself when the terminal cannot be opened again.
int nonBlockingTwin(int fd) {
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int twin = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return twin >= 0 ? twin : fd;
}

}  // namespace

void prepareStopGrace() {
  struct sigaction action {};
  action.sa_handler = endAfterGrace;
  sigfillset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  sigset_t alarm;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
  if (timerMade != 0) return;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  if (timer_create(CLOCK_MONOTONIC, &event, &graceTimer) == 0) timerMade = 1;
}

void armStopGrace() {
  if (graceArmed != 0) return;
  graceArmed = 1;
  clock_gettime(CLOCK_MONOTONIC, &stopTime);
  if (restoreReady != 0 && inBackground()) endAfterGrace(0);
  if (timerMade == 0) {
    alarm(1);  // the coarse timer that needs nothing made
    return;
  }
  itimerspec deadline{};
  deadline.it_value.tv_nsec = StopGraceMilliseconds * 1'000'000L;
  timer_settime(graceTimer, 0, &deadline, nullptr);
}

void keepTerminalRestore(int terminalFd, std::string_view bytes, const termios& modes) {
  restoreReady = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (restoreFdOwned) close(restoreFd);
  restoreFd = nonBlockingTwin(terminalFd);
  restoreFdOwned = restoreFd != terminalFd;
  restoreLength = std::min(bytes.size(), MostRestoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  restoreModes = modes;
  terminalHeld = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreReady = 1;
}

void setTerminalHeld(bool held) { terminalHeld = held ? 1 : 0; }
