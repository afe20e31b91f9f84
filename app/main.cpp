// SPDX-License-Identifier: MIT
// The program users start. It links nothing but the standard library, so
// that printing, --help and --version load nothing of a window or a
// terminal; for an interactive run it replaces itself (exec, the same
// process) with the program of the front end asked for, `window` (X11),
// `wayland` (app/window_choice.h says which window) or `terminal`, which
// has that front end's libraries alone, handing on the arguments unchanged.
//
// Those programs are found beside this one: installed, in the package's
// folder of the library-executables directory (CALENDAR_FRONT_END_INSTALLED,
// a path relative to the directory of this executable); in a build tree, in
// CALENDAR_FRONT_END_BUILT below the executable's own directory.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "app/command_line.h"
#include "app/program_output.h"
#include "app/window_choice.h"
#include "os/display_socket.h"
#include "os/exec_program.h"
#include "os/own_directory.h"

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;

  // Without its own directory nothing is tried: a path relative to the
  // working directory could start anything.
  const std::string name =
      line.options.terminal
          ? "terminal"
          : std::string(windowProgramFor(
                line.options.windowSystem,
                line.options.windowSystem == WindowSystem::Any &&
                    waylandCompositorAnswers(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")),
                BuiltWindows{CALENDAR_HAS_X11, CALENDAR_HAS_WAYLAND}));
  const std::string directory = ownDirectory(argc > 0 ? argv[0] : nullptr, std::getenv("PATH"));
  if (directory.empty()) {
    printError("cannot start the " + name + " program: this program's own directory is unknown");
    return 1;
  }
  // The failure reported is the first one that is not a missing file: a
  // program that is there but cannot run says why (Permission denied, a
  // wrong architecture), where the other path would only say that nothing
  // is there.
  std::string reported;
  int error = 0;
  for (const char* relative : {CALENDAR_FRONT_END_INSTALLED, CALENDAR_FRONT_END_BUILT}) {
    const std::string frontEnd = directory + relative + name;
    const int failure = execProgram(frontEnd.c_str(), argv);  // returns only when it failed
    if (reported.empty() || (error == ENOENT && failure != ENOENT)) {
      reported = frontEnd;
      error = failure;
    }
  }
  printError("cannot start the " + name + " program " + reported + ": " + std::strerror(error));
  return 1;
}
