/*
 * Turns signals into reads from a descriptor: openStopSignalFd() sets it up, and takeSignal()
 * removes one waiting signal per call.
 */
#include "posix/stop_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

sigset_t stopSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

int openStopSignalFd(const sigset_t& others) {
  sigset_t signals = stopSignalSet();
  sigorset(&signals, &signals, &others);
  // Blocking comes first: a SIGTERM left unblocked would end the process by its default action
  // instead of waiting to be read.
  if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) return -1;
  return signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
}

int takeSignal(int signalFd) {
  signalfd_siginfo signal{};
  if (read(signalFd, &signal, sizeof signal) != static_cast<ssize_t>(sizeof signal)) return 0;
  return static_cast<int>(signal.ssi_signo);
}
