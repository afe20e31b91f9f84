// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <charconv>
#include <vector>

#include "dialogue/answer_rules.h"
#include "screen/quoted_text.h"

namespace {

constexpr std::string_view HelpHint = "; try 'perpetual-calendar --help'";

// A whole number from `lowest` to `highest`, written plainly: "2", not "+2",
// "2.0" or "02x".
bool readWholeNumber(std::string_view text, int lowest, int highest, int& number) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return false;
  if (value < lowest || value > highest) return false;
  number = value;
  return true;
}

// A year by the rules of the year question (decimal, exponents, &H, &O and
// &B). The question takes an empty answer as 0; here a year must hold a digit.
bool readYear(std::string_view text, float& year) {
  if (text.find_first_of("0123456789") == std::string_view::npos) return false;
  AnswerValue value;
  if (!validateAnswer(text, AnswerKind::Number, value)) return false;
  year = value.number;
  return true;
}

// An argument that names an option: a minus and something that does not
// begin a number ("-44" and "-.5" are years, "-" alone is no option).
bool looksLikeOption(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return false;
  const char next = argument[1];
  return next != '.' && (next < '0' || next > '9');
}

std::string badScale(std::string_view value) {
  return "--scale needs a whole number from 1 to " + std::to_string(LargestScale) + ", not " + quotedArgument(value);
}

// What no combination of valid options may ask for; empty when nothing.
std::string conflictOf(const ProgramOptions& options, bool scaleGiven) {
  const bool windowOption = scaleGiven || options.fullscreen;
  if (options.print.span != PrintedSpan::Nothing) {
    if (options.terminal || windowOption) {
      return "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply";
    }
    return {};
  }
  if (options.print.system == CalendarSystem::Julian) return "--julian applies only to printing: MONTH YEAR, YEAR or --today";
  if (options.terminal && windowOption) return "--terminal opens no window: --scale and --fullscreen do not apply";
  return {};
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  ProgramOptions& options = line.options;
  const auto fail = [&line](std::string error) {
    line.error = std::move(error) + std::string(HelpHint);
    return line;
  };
  bool scaleGiven = false;
  bool optionsEnded = false;
  std::vector<std::string_view> operands;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !looksLikeOption(argument)) {
      operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.showHelp = true;
    } else if (argument == "--version") {
      options.showVersion = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--terminal") {
      options.terminal = true;
    } else if (argument == "--julian" || argument == "-J") {
      options.print.system = CalendarSystem::Julian;
    } else if (argument == "--today") {
      options.print.span = PrintedSpan::Today;
    } else if (argument == "--scale" || argument.starts_with("--scale=")) {
      std::string_view value;
      if (argument != "--scale") {
        value = argument.substr(8);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return fail("--scale needs a value");
      }
      if (!readWholeNumber(value, 1, LargestScale, options.scale)) return fail(badScale(value));
      scaleGiven = true;
    } else {
      return fail("unknown option " + quotedArgument(argument));
    }
  }

  if (!operands.empty()) {
    if (options.print.span == PrintedSpan::Today) return fail("--today takes no MONTH or YEAR");
    if (operands.size() > 2) return fail("too many arguments: " + quotedArgument(operands[2]));
    const std::string_view year = operands.back();
    if (!readYear(year, options.print.year)) return fail(quotedArgument(year) + " is not a year");
    if (operands.size() == 2) {
      if (!readWholeNumber(operands[0], 1, 12, options.print.month)) {
        return fail(quotedArgument(operands[0]) + " is not a month: a whole number from 1 to 12");
      }
      options.print.span = PrintedSpan::Month;
    } else {
      options.print.span = PrintedSpan::Year;
    }
  }
  if (options.showHelp || options.showVersion) return line;
  if (std::string conflict = conflictOf(options, scaleGiven); !conflict.empty()) return fail(std::move(conflict));
  return line;
}

std::string_view helpText() {
  return "usage: perpetual-calendar [--scale N] [--fullscreen] [--terminal]\n"
         "  or:  perpetual-calendar [--julian | -J] MONTH YEAR | YEAR | --today\n"
         "An interactive perpetual calendar on an 80x25 text screen, in a window or\n"
         "in the terminal. Given MONTH and YEAR it prints that month, given YEAR its\n"
         "twelve months, as the calendar's screen shows them, and exits.\n"
         "\n"
         "Options:\n"
         "  --scale N                   open the window N times 640x400 (N from 1 to 8)\n"
         "  --fullscreen                open the window fullscreen\n"
         "  --terminal                  run in this terminal, 80x25 or larger\n"
         "  -J, --julian                print in the Julian calendar, not the Gregorian\n"
         "  --today                     print the current month\n"
         "  -h, --help                  show this help and exit\n"
         "  --version                   show the name and version and exit\n"
         "  --                          end of options: a YEAR such as -44 may follow\n"
         "\n"
         "MONTH is a whole number from 1 to 12. YEAR is read as the year question\n"
         "reads it: decimal, with an exponent (2E3), or &H, &O and &B for\n"
         "hexadecimal, octal and binary. Years are numbered astronomically: year 0\n"
         "is 1 BC, and -44 is 45 BC.\n"
         "\n"
         "Answers: every answer, N, P and D included, is typed and ended with Enter.\n"
         "An empty number answer counts as 0. After a month, N shows the next\n"
         "month, P the previous one, D asks for a different one; any other answer\n"
         "ends the program after \"Press any key to continue\".\n"
         "\n"
         "Keys:\n"
         "  Enter                       end the answer\n"
         "  Backspace                   remove the last character of the answer\n"
         "  Ctrl+Insert, Ctrl+Shift+C   copy the screen's text to the clipboard\n"
         "  Shift+Insert, Ctrl+Shift+V  type the clipboard's text in\n"
         "  Ctrl+Plus / Ctrl+Minus      make the window a whole scale larger or smaller\n"
         "  Ctrl+0                      give the window its starting size\n"
         "  Alt+Enter                   fullscreen on or off (Escape does not leave it)\n"
         "  Alt+F4, Ctrl+Break          end the program\n"
         "  Ctrl+Z                      in the terminal: suspend, as job control does;\n"
         "                              the screen is drawn again whole on fg\n"
         "  Ctrl+C                      in the terminal: end the program (a stop request)\n"
         "\n"
         "Report boxes (\"Unhandled Error #9\"): Yes goes on; No, Escape or closing\n"
         "the box answers No, which ends the program.\n"
         "\n"
         "Exit status: 0 on every end of the calendar and after printing; 1 when no\n"
         "window or terminal can be used, the display reports an error, a printed\n"
         "month raises an error, or the output cannot be written; 2 for a bad option\n"
         "or argument.\n";
}

std::string_view versionText() { return "perpetual-calendar " CALENDAR_VERSION "\n"; }
