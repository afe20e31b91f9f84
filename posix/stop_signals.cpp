#include "posix/stop_signals.h"

#include <pthread.h>
#include <signal.h>

#include <thread>

sigset_t stopSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

void blockStopSignals() {
  const sigset_t signals = stopSignalSet();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// A thread of its own waits in sigwait: it does ordinary work (a lock and a
// notification) when a signal comes, which a signal handler could not, and
// it sleeps without waking in between.
void watchStopSignals(ThreadedConsole& console) {
  std::thread([&console] {
    const sigset_t signals = stopSignalSet();
    for (;;) {
      int signal = 0;
      if (sigwait(&signals, &signal) == 0) console.requestStop();
    }
  }).detach();
}
