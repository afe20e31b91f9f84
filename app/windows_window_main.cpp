// SPDX-License-Identifier: MIT
// The window program on Windows (perpetual-calendar.exe): the calendar in a
// window of its own. A program of the GUI subsystem, so that no console
// window opens with it; what it would print (the months, --help, an error)
// the console program beside it prints, which starts this one for the
// window.

#include <span>

#include "app/command_line.h"
#include "app/program_output.h"
#include "win32/window_program.h"

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;
  // The terminal is not this program's: there is none to run in.
  if (line.options.terminal) return 1;
  return runInWindow(line.options.scale, line.options.fullscreen);
}
