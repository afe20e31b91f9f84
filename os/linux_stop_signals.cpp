// SPDX-License-Identifier: MIT
// The stop signals on Linux: the handler writes into a self-pipe, the
// others are read from a signalfd, and one epoll set of the two is the
// descriptor that the loop polls.
#include <errno.h>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "os/stop_grace.h"
#include "os/stop_signals.h"

namespace {

// The handler writes each stop signal's number into this pipe; the other
// signals are read from a signalfd.
int wakeRead = -1;
int wakeWrite = -1;
int othersFd = -1;
volatile sig_atomic_t stopCame = 0;

void takeStop(int signal) {
  const int savedErrno = errno;
  stopCame = 1;
  armStopGrace();
  const auto number = static_cast<unsigned char>(signal);
  // A full pipe already wakes the loop: the byte is not needed then.
  [[maybe_unused]] const ssize_t written = write(wakeWrite, &number, 1);
  errno = savedErrno;
}

void closeIfOpen(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace

sigset_t stopSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

int openStopSignalFd(const sigset_t& others) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
  sigset_t blocked = others;
  if (sigprocmask(SIG_BLOCK, &blocked, nullptr) != 0) return -1;
  const int signals = signalfd(-1, &blocked, SFD_NONBLOCK | SFD_CLOEXEC);
  // The loop polls one descriptor: an epoll set of the two is readable
  // while either is.
  const int both = epoll_create1(EPOLL_CLOEXEC);
  epoll_event stopsReadable{}, othersReadable{};
  stopsReadable.events = othersReadable.events = EPOLLIN;
  stopsReadable.data.fd = pipeEnds[0];
  othersReadable.data.fd = signals;
  if (signals < 0 || both < 0 || epoll_ctl(both, EPOLL_CTL_ADD, pipeEnds[0], &stopsReadable) != 0 ||
      epoll_ctl(both, EPOLL_CTL_ADD, signals, &othersReadable) != 0) {
    for (const int fd : {pipeEnds[0], pipeEnds[1], signals, both}) closeIfOpen(fd);
    return -1;
  }
  const int oldRead = wakeRead, oldWrite = wakeWrite, oldOthers = othersFd;
  wakeRead = pipeEnds[0];
  wakeWrite = pipeEnds[1];
  othersFd = signals;
  for (const int fd : {oldRead, oldWrite, oldOthers}) closeIfOpen(fd);

  prepareStopGrace();
  struct sigaction action {};
  action.sa_handler = takeStop;
  // One stop at a time; a library call that the signal cuts short goes on.
  action.sa_mask = stopSignalSet();
  action.sa_flags = SA_RESTART;
  const sigset_t stops = stopSignalSet();
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaction(stop, &action, nullptr);
  // A parent may have left them blocked: the mask is inherited through exec.
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
  return both;
}

int takeOverStopSignals() {
  sigset_t none;
  sigemptyset(&none);
  const int signalFd = openStopSignalFd(none);
  if (signalFd < 0) {
    const sigset_t stops = stopSignalSet();
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
  }
  return signalFd;
}

int takeSignal(int signalFd) {
  epoll_event ready[2];
  const int count = epoll_wait(signalFd, ready, 2, 0);
  bool othersWait = false;
  for (int i = 0; i < count; ++i) {
    if (ready[i].data.fd == othersFd) {
      othersWait = true;
      continue;
    }
    unsigned char stop = 0;
    if (read(ready[i].data.fd, &stop, 1) == 1) return stop;
  }
  signalfd_siginfo signal{};
  if (!othersWait || read(othersFd, &signal, sizeof signal) != static_cast<ssize_t>(sizeof signal)) return 0;
  return static_cast<int>(signal.ssi_signo);
}

bool stopSignalCame() { return stopCame != 0; }
