// SPDX-License-Identifier: MIT
// The program cmd.exe and PowerShell run on Windows, perpetual-calendar.com:
// installed beside the window's perpetual-calendar.exe, it is found first
// (PATHEXT lists .COM before .EXE), so that `perpetual-calendar 2024` prints
// into the console it is typed in, with the exit statuses of Linux. A
// program of the console subsystem, it is the one that has the console's
// standard streams; the window's program, of the GUI subsystem, has none.
// Given nothing to print, it starts the window's program beside it with the
// same arguments and returns at once, as the shell does after starting any
// window program; --help and --version it answers itself, as the launcher
// on Linux does. The terminal face is not part of the Windows program.

#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_output.h"
#include "os/console_output.h"
#include "os/own_directory.h"
#include "os/program_arguments.h"
#include "os/start_program.h"

int main() {
  const bool consoleShowsEscapes = prepareConsoleOutput();
  const std::vector<std::string> words = programArguments();
  std::vector<const char*> arguments;
  for (const std::string& word : words) arguments.push_back(word.c_str());
  CommandLine line = parseCommandLine(arguments);
  // --color=auto marks today on a terminal that shows it, which Linux tells
  // by TERM; a Windows console sets none, and is that terminal when it
  // takes the escapes. NO_COLOR still asks for none.
  const char* noColor = std::getenv("NO_COLOR");
  ColorChoice& color = line.options.print.color;
  if (color == ColorChoice::Auto && consoleShowsEscapes && (noColor == nullptr || *noColor == '\0')) {
    color = ColorChoice::Always;
  }
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;
  if (line.options.terminal) {
    printError("on Windows the calendar runs in its window; run perpetual-calendar without --terminal");
    return 1;
  }
  const std::string window = ownDirectory(nullptr, nullptr) + "perpetual-calendar.exe";
  const std::string failure = startWithOwnArguments(window);
  if (failure.empty()) return 0;
  printError("cannot start the window program " + window + ": " + failure);
  return 1;
}
