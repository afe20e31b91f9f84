// SPDX-License-Identifier: MIT
#pragma once
// SIGINT, SIGTERM and SIGHUP as stop requests: the program ends as when its
// window is closed or its terminal asked to stop, with exit status 0, within
// a tenth of a second whatever another program (an X server, a window
// manager) is doing.
//
// A handler takes them. It notes the stop, wakes the front end's one loop
// through a descriptor that the loop polls beside its X connection or
// standard input, and arms the stop's grace (os/stop_grace.h): the loop
// normally ends the process in its next turn, and should it be stuck inside
// a library waiting for another program, the grace ends it. Nothing runs on
// a thread of its own.
//
// Other signals that a front end serves in its loop (a terminal's new size,
// job control) have no handler: they are blocked and read from the same
// descriptor, after any stop that waits beside them.
//
// On Linux (os/linux_stop_signals.cpp) the descriptor is an epoll set of a
// self-pipe, which the handler writes to, and a signalfd of the others.

#include <signal.h>

// The three signals.
sigset_t stopSignalSet();

// Installs the stop handlers and blocks `others` in the process (call before
// any thread exists, so that a library's threads inherit the mask and leave
// `others` to the descriptor); returns a non-blocking descriptor that polls
// readable while a signal waits, -1 when none could be made. One set of
// handlers serves the process: a later call replaces the earlier
// descriptors.
int openStopSignalFd(const sigset_t& others);

// For a window, which serves no other signal: installs the handlers (first
// thing, before the program reaches for its display, where start-up can
// hang: a stop then still ends the program through the grace) and returns
// the descriptor. Where none could be made, the three signals are
// unblocked and keep their default action: they still end the program,
// only not with status 0; -1 then.
int takeOverStopSignals();

// The number of the next signal waiting on `signalFd`, stop signals first, or
// 0 when none waits.
int takeSignal(int signalFd);

// Whether a stop signal has come since the handlers were installed; safe to
// ask at any moment, as between the events of a long burst.
bool stopSignalCame();
