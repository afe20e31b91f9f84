// SPDX-License-Identifier: MIT
#pragma once
// The stop's grace: once a stop signal has come, the front end's loop has
// StopGraceMilliseconds to end the process itself. It does so in its next
// turn, well within that (a few milliseconds), unless it is stuck inside a
// library that waits for another program: a frozen X server, a window
// manager that never maps the window, a terminal that reads nothing. Then
// the grace's timer ends the process, with exit status 0 as every stop does.
// A terminal that the program holds is given back first, with writes and a
// mode change that are safe inside a signal handler.
//
// The timer is a POSIX timer that raises SIGALRM: no thread of its own.

#include <termios.h>

#include <string_view>

// 50 ms: the loop ends the process itself long before, and a stop still
// ends the program within a tenth of a second when it cannot.
constexpr int StopGraceMilliseconds = 50;

// Makes the timer and installs SIGALRM's handler, which ends the process.
void prepareStopGrace();

// Starts the grace, once: a later call leaves the first deadline as it is.
// Safe inside a signal handler.
void armStopGrace();

// What gives the terminal back, should the grace end the process: `bytes`
// (at most 1 KiB) written to the terminal on `terminalFd` without waiting
// for it, then its line modes set to `modes`. Each call replaces the last.
void keepTerminalRestore(int terminalFd, std::string_view bytes, const termios& modes);
