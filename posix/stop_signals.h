#pragma once
// SIGINT, SIGTERM and SIGHUP as stop requests: the program ends as when its
// window is closed or its terminal asked to stop, with exit status 0.

#include <signal.h>

#include "console/threaded_console.h"

// The three signals.
sigset_t stopSignalSet();

// Blocks the three signals in the calling thread and in every thread it
// starts from then on. Call first thing in main, before any thread exists.
void blockStopSignals();

// Starts a thread that takes the blocked signals as they come and turns each
// into a stop request on `console`.
void watchStopSignals(ThreadedConsole& console);
