// SPDX-License-Identifier: MIT
#include "app/program_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/color_choice.h"
#include "app/printing.h"
#include "app/todays_date.h"

namespace {

// Prints the months, the year or the date asked for; opens nothing. Today's
// date is read only when it is printed or shown, and is the day of -H when
// that is given.
int print(PrintRequest request) {
  // One decision governs both marks: where today is not to be marked, Easter Sunday is not either,
  // as both use the same escapes.
  const bool marked =
      marksToday(request.color, isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM"));
  request.markEaster = request.markEaster && marked;
  std::optional<CalendarDate> today = request.chosenToday;
  // A day already chosen is kept. If the date cannot be read and was wanted only for marking,
  // printing goes on without the mark.
  if (!today && (request.today || request.thisYear || marked)) today = todaysDate(request.system);
  if (request.today || request.thisYear) {
    if (!today) {
      printError("cannot read today's date");
      return 1;
    }
    request.year = static_cast<float>(today->year);
    if (request.today) request.month = today->month;
  }
  // `today` may be set just to supply the year or month, so it is handed on as a mark only when
  // marking is on.
  const PrintedCalendar printed = printedCalendar(request, marked ? today : std::nullopt);
  const int written = writeOutput(printed.text);
  for (const std::string& error : printed.errors) printError(error);
  // Months that succeeded are written before the errors are reported, and one error is enough for
  // status 1.
  return printed.errors.empty() ? written : 1;
}

}  // namespace

void printError(std::string_view message) {
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "perpetual-calendar: %.*s\n", static_cast<int>(message.size()), message.data());
}

int writeOutput(std::string_view text) {
  // Clears a value left by an earlier call, such as isatty on a file, that would otherwise be
  // reported as the cause.
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);
  // The flush brings out failures that buffering hides; ferror also catches one from fwrite
  // itself. errno is copied before fprintf can change it.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno;
    std::fprintf(stderr, "perpetual-calendar: write error%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return 1;
  }
  return 0;
}

// The order decides: an error outranks everything and gives 2, and help comes before version, and
// both before printing.
std::optional<int> runWithoutFrontEnd(const CommandLine& line) {
  if (!line.error.empty()) {
    printError(line.error);
    return 2;
  }
  if (line.options.showHelp) return writeOutput(helpText());
  if (line.options.showVersion) return writeOutput(versionText());
  if (line.options.print.span != PrintedSpan::Nothing) return print(line.options.print);
  return std::nullopt;
}
