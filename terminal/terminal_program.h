// SPDX-License-Identifier: MIT
#pragma once
// The calendar in the terminal it was started from.

// Runs the calendar until it ends, and returns the exit status when the
// terminal could not be taken over; every other end leaves the process from
// within, with the terminal given back first.
int runInTerminal();
