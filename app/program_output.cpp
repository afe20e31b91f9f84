// SPDX-License-Identifier: MIT
#include "app/program_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/printing.h"
#include "app/todays_month.h"

namespace {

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

void printError(std::string_view message) {
  std::fprintf(stderr, "perpetual-calendar: %.*s\n", static_cast<int>(message.size()), message.data());
}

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
