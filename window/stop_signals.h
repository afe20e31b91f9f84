#pragma once
// SIGINT, SIGTERM and SIGHUP as stop requests: the program ends as when its
// window is closed, with exit status 0.

#include "console/threaded_console.h"

// Blocks the three signals in the calling thread and in every thread it
// starts from then on. Call first thing in main, before any thread exists.
void blockStopSignals();

// Starts a thread that takes the blocked signals as they come and turns each
// into a stop request on `console`.
void watchStopSignals(ThreadedConsole& console);
