// SPDX-License-Identifier: MIT
#include "posix/stop_grace.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

namespace {

timer_t graceTimer{};
volatile sig_atomic_t timerMade = 0;
volatile sig_atomic_t graceArmed = 0;

// The terminal's restore, complete only while `restoreReady` is set.
constexpr std::size_t MostRestoreBytes = 1024;
char restoreBytes[MostRestoreBytes];
std::size_t restoreLength = 0;
termios restoreModes{};
int restoreFd = -1;
bool restoreFdOwned = false;  // opened here, not the caller's
volatile sig_atomic_t restoreReady = 0;

void giveTerminalBack() {
  if (restoreReady == 0) return;
  std::size_t done = 0;
  while (done < restoreLength) {
    const ssize_t written = write(restoreFd, restoreBytes + done, restoreLength - done);
    if (written <= 0) break;  // the terminal takes nothing now: it is not waited for
    done += static_cast<std::size_t>(written);
  }
  tcsetattr(restoreFd, TCSANOW, &restoreModes);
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
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreReady = 1;
}
