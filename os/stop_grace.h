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
// A stop that comes while the process is in the background of the terminal
// it registered (continued by the shell's job control after a stop, as
// `kill %1` does, or started with &) ends it at once, in the signal's
// handler: in the background every terminal call of the loop's would stop
// the process again (SIGTTOU) until somebody brought it to the foreground.
// The terminal then belongs to the shell's job: its line modes are left as
// they are, and only a screen that the program still holds is left.
//
// The timer needs no thread of its own (os/linux_stop_grace.cpp: a POSIX
// timer that raises SIGALRM).

#include <termios.h>

#include <string_view>

// 40 ms: the loop ends the process itself long before.
constexpr int StopGraceMilliseconds = 40;
// The terminal's restore waits for a terminal that takes no output (its
// program frozen, or just slow) until this long after the stop; then the
// output it has not read yet, the program's own screen that the restore
// leaves anyway, is thrown away and the restore written in its place. A
// stop so ends the program within a tenth of a second, with room for a busy
// scheduler, whatever the terminal does, and the restore is never lost.
constexpr int RestoreDeadlineMilliseconds = 70;

// Makes the timer and installs SIGALRM's handler, which ends the process.
void prepareStopGrace();

// Starts the grace, once: a later call leaves the first deadline as it is.
// In the background of the registered terminal, ends the process at once.
// Safe inside a signal handler.
void armStopGrace();

// What gives the terminal back, should the grace end the process: `bytes`
// (at most 1 KiB) written to the terminal on `terminalFd` without blocking,
// then its line modes set to `modes`. Each call replaces the last; the
// program holds the terminal from here on.
void keepTerminalRestore(int terminalFd, std::string_view bytes, const termios& modes);

// Whether the program holds the registered terminal (its screen and modes):
// false once it has given it back itself, as before a suspension, true once
// it has taken it over again. A terminal not held is left alone.
void setTerminalHeld(bool held);
