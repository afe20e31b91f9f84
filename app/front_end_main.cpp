// SPDX-License-Identifier: MIT
// The front ends' program: runs the calendar in a window or in the terminal.
// The program that users start (main.cpp) starts this one for every
// interactive run, with the same arguments; run directly, it answers every
// command line as that one does.

#include <cstdio>
#include <span>

#include "app/command_line.h"
#include "app/program_output.h"
#if CALENDAR_HAS_TERMINAL
#include "terminal/terminal_program.h"
#endif
#if CALENDAR_HAS_WINDOW
#include "window/window_program.h"
#endif

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;
  // A build may leave out either front end (CALENDAR_BUILD_WINDOW,
  // CALENDAR_BUILD_TERMINAL): asking for the missing one ends here.
  if (line.options.terminal) {
#if CALENDAR_HAS_TERMINAL
    return runInTerminal();
#else
    std::fputs("perpetual-calendar: this build has only the window front end\n", stderr);
    return 1;
#endif
  }
#if CALENDAR_HAS_WINDOW
  return runInWindow(WindowOptions{line.options.scale, line.options.fullscreen});
#else
  std::fputs("perpetual-calendar: this build has only the terminal front end; run it with --terminal\n", stderr);
  return 1;
#endif
}
