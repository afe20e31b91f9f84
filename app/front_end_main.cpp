// SPDX-License-Identifier: MIT
// A front end's program: the calendar in a window on an X server
// (CALENDAR_FRONT_END 1), in a window on a Wayland compositor (2), or in the
// terminal (0). The program that users start (main.cpp) starts the one
// asked for with the same arguments; run directly, each answers every
// command line as that one does, and sends the user to it for the other
// front end.

#include <cstdio>
#include <span>

#include "app/command_line.h"
#include "app/program_output.h"
#include "os/process_name.h"
#if CALENDAR_FRONT_END == 1
#include "x11/window_program.h"
#elif CALENDAR_FRONT_END == 2
#include "wayland/window_program.h"
#else
#include "terminal/terminal_program.h"
#endif

int main(int argc, char** argv) {
  // The process keeps the program's name for ps and the like, not the
  // front end's.
  nameProcess("perpetual-calendar");
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;
#if CALENDAR_FRONT_END != 0
  if (line.options.terminal) {
    std::fputs("perpetual-calendar: this program opens the window; run perpetual-calendar --terminal\n", stderr);
    return 1;
  }
#endif
#if CALENDAR_FRONT_END == 1
  return runInWindow(WindowOptions{line.options.scale, line.options.fullscreen});
#elif CALENDAR_FRONT_END == 2
  return runOnWayland(WindowOptions{line.options.scale, line.options.fullscreen});
#else
  if (!line.options.terminal) {
    std::fputs("perpetual-calendar: this program runs in the terminal; run perpetual-calendar --terminal\n", stderr);
    return 1;
  }
  return runInTerminal();
#endif
}
