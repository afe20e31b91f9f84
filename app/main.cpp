// The program: reads its options, then prints a month or a year, or runs
// the calendar in a window or in the terminal.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "app/command_line.h"
#include "app/printing.h"
#include "app/todays_month.h"
#if CALENDAR_HAS_TERMINAL
#include "terminal/terminal_program.h"
#endif
#if CALENDAR_HAS_WINDOW
#include "window/window_program.h"
#endif

namespace {

void printError(std::string_view message) {
  std::fprintf(stderr, "perpetual-calendar: %.*s\n", static_cast<int>(message.size()), message.data());
}

// Writes `text` on standard output and makes sure it went out, as far as the
// system says: a full disk or a closed pipe is reported, and is exit status 1.
int writeOutput(std::string_view text) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno;
    std::fprintf(stderr, "perpetual-calendar: write error%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return 1;
  }
  return 0;
}

// Prints the month or year asked for; opens nothing.
int print(PrintRequest request) {
  if (request.span == PrintedSpan::Today) {
    const std::optional<CalendarRequest> today = todaysMonth(request.system);
    if (!today) {
      printError("cannot read today's date");
      return 1;
    }
    request.span = PrintedSpan::Month;
    request.year = today->Year;
    request.month = static_cast<int>(today->Month);
  }
  const PrintedCalendar printed = printedCalendar(request);
  const int written = writeOutput(printed.text);
  for (const std::string& error : printed.errors) printError(error);
  return printed.errors.empty() ? written : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  const CommandLine line = parseCommandLine(arguments);
  if (!line.error.empty()) {
    printError(line.error);
    return 2;
  }
  if (line.options.showHelp) return writeOutput(helpText());
  if (line.options.showVersion) return writeOutput(versionText());
  if (line.options.print.span != PrintedSpan::Nothing) return print(line.options.print);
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
