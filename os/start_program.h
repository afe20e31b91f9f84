// SPDX-License-Identifier: MIT
#pragma once
// Starts another program beside this one with this process's own arguments,
// exactly as they were given to it, and returns without waiting for it. On
// Windows the console's program (perpetual-calendar.com, which cmd.exe and
// PowerShell find before the .exe) starts the window's program so when it
// is given nothing to print: the window runs on its own, as when it is
// started from Explorer, and the shell has its prompt back at once, as it
// has after starting any window program. (Linux replaces the process
// instead: os/exec_program.h.)

#include <string>

// `path` is UTF-8. Empty when the program started; else the system's words
// for why it did not ("The system cannot find the file specified.").
std::string startWithOwnArguments(const std::string& path);
