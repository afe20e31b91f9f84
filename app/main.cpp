// The program: reads its options, then runs the calendar in a window or in
// the terminal.

#include <cstdio>
#include <span>
#include <string_view>

#include "app/command_line.h"
#if CALENDAR_HAS_TERMINAL
#include "terminal/terminal_program.h"
#endif
#if CALENDAR_HAS_WINDOW
#include "window/window_program.h"
#endif

namespace {

void print(std::string_view text, std::FILE* stream) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (!line.error.empty()) {
    std::fprintf(stderr, "perpetual-calendar: %s\n", line.error.c_str());
    print(usageText(), stderr);
    return 2;
  }
  if (line.options.showHelp) {
    print(helpText(), stdout);
    return 0;
  }
  if (line.options.showVersion) {
    print(versionText(), stdout);
    return 0;
  }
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
