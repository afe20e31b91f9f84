// SPDX-License-Identifier: MIT
// The program users start. It links nothing but the standard library, so
// that printing, --help and --version load nothing of a window or a
// terminal; for an interactive run it replaces itself (exec, the same
// process) with the front ends' program, which has the window's and the
// terminal's libraries, handing on the arguments unchanged.
//
// That program is found beside this one: installed, in the package's folder
// of the library-executables directory (CALENDAR_FRONT_END_INSTALLED, a path
// relative to the directory of this executable); in a build tree, in
// CALENDAR_FRONT_END_BUILT below the executable's own directory.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <string>

#include "app/command_line.h"
#include "app/program_output.h"

namespace {

// The directory this executable lies in, with a slash at its end; empty when
// the system does not say.
std::string ownDirectory() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string executable(path, static_cast<std::size_t>(length));
  return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (const std::optional<int> status = runWithoutFrontEnd(line)) return *status;

  // Without its own directory nothing is tried: a path relative to the
  // working directory could start anything.
  const std::string directory = ownDirectory();
  const std::string name = line.options.terminal ? "terminal" : "window";
  std::string tried;
  int error = ENOENT;
  if (!directory.empty()) {
    for (const char* relative : {CALENDAR_FRONT_END_INSTALLED, CALENDAR_FRONT_END_BUILT}) {
      const std::string frontEnd = directory + relative + name;
      if (access(frontEnd.c_str(), X_OK) != 0) continue;
      execv(frontEnd.c_str(), argv);
      error = errno;  // only when the exec failed
      tried = frontEnd;
    }
  }
  if (tried.empty()) tried = directory + CALENDAR_FRONT_END_INSTALLED + name;
  printError("cannot start the " + name + " program " + tried + ": " + std::strerror(error));
  return 1;
}
