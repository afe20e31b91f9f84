// SPDX-License-Identifier: MIT
#pragma once
// What the program does before, or instead of, opening a window or the
// terminal: a bad command line, --help, --version, and printing. Shared by
// the program and the front ends' program that it starts, so that both
// answer alike.

#include <optional>
#include <string_view>

#include "app/command_line.h"

// One line on standard error after the program's name.
void printError(std::string_view message);

// Writes `text` on standard output and makes sure it went out, as far as the
// system says: 0, or 1 after a line that reports the write error (a full
// disk, a closed pipe).
int writeOutput(std::string_view text);

// The exit status when the command line asks for nothing interactive (or is
// wrong), after doing what it asks; nothing when a front end is to run.
std::optional<int> runWithoutFrontEnd(const CommandLine& line);
