#pragma once
// SIGINT, SIGTERM and SIGHUP as stop requests: the program ends as when its
// window is closed or its terminal asked to stop, with exit status 0.
//
// They are blocked and read from a signalfd that the front end's one loop
// polls beside its X connection or standard input: they need no handler and
// no thread, and a signal wakes the loop like any other input.

#include <signal.h>

// The three signals.
sigset_t stopSignalSet();

// Blocks the stop signals and `others` in the process (call before any
// thread exists, so that a library's threads inherit the mask) and returns a
// non-blocking descriptor that reads them; -1 when none could be made.
int openStopSignalFd(const sigset_t& others);

// The number of the next signal waiting on `signalFd`, or 0 when none waits.
int takeSignal(int signalFd);
