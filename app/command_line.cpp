// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "app/easter_date.h"
#include "app/month_names.h"
#include "calendar/number_rules.h"
#include "dialogue/answer_rules.h"
#include "messages/quoted_text.h"

namespace {

// Turns the arguments into a CommandLine, or into one line of error text that ends with this hint.
// parseCommandLine walks the arguments once: kindOf sorts each into operand, option or ambiguous,
// window options go straight into ProgramOptions, and most printing options are gathered in
// PrintOptions beside the list of operands. After the loop choosePrinted turns those two into the
// PrintRequest, and conflictOf then compares the result with the window options. That order
// matters, since conflictOf reads the span that choosePrinted sets. Helpers that return a string
// report success with an empty one.
constexpr std::string_view HelpHint = "; try 'perpetual-calendar --help'";

// A whole number from `lowest` to `highest`, written plainly: "2", not "+2",
// "2.0" or "02x".
bool readWholeNumber(std::string_view text, int lowest, int highest, int& number) {
  int value = 0;
  // from_chars takes a minus but no plus and no leading space, and it fails on empty text and on
  // overflow. It stops at the first character that does not fit, so the test of `end` is what
  // refuses "2.0" and "02x". Leading zeros pass: "007" is 7.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return false;
  if (value < lowest || value > highest) return false;
  // Written after the last check, so a refused text leaves the caller's value as it was.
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

// The match is exact, case included: "Always" is refused. `choice` stays unchanged when no name
// fits.
bool readColorChoice(std::string_view text, ColorChoice& choice) {
  static constexpr std::pair<std::string_view, ColorChoice> names[] = {
      {"auto", ColorChoice::Auto}, {"always", ColorChoice::Always}, {"never", ColorChoice::Never}};
  for (const auto& [name, named] : names) {
    if (text == name) {
      choice = named;
      return true;
    }
  }
  return false;
}

// A month: a whole number from 1 to 12, or a name (app/month_names.h). The
// error when it is neither, empty when it is one.
std::string readMonth(std::string_view text, int& month) {
  // The number is tried first. A number out of range, such as 13, goes on to the name lookup like
  // other text, and the errors below are shared by both.
  if (readWholeNumber(text, 1, 12, month)) return {};
  const std::vector<int> named = monthsBeginningWith(text);
  // A single match is not enough: a text shorter than ShortestMonthName is refused even so, and
  // falls through to the last error, which then lists that one month.
  if (named.size() == 1 && text.size() >= ShortestMonthName) {
    month = named.front();
    return {};
  }
  if (named.empty()) {
    return quotedArgument(text) + " is not a month: a whole number from 1 to 12, or a name of three letters or more";
  }
  std::string names;
  // Joins the names as a sentence would: two become "A or B", three become "A, B or C". The last
  // name takes " or " because its index + 1 equals the size; the first takes no separator.
  for (std::size_t index = 0; index < named.size(); ++index) {
    names += std::string(index == 0 ? "" : index + 1 == named.size() ? " or " : ", ") + monthName(named[index]);
  }
  return quotedArgument(text) + " could be " + names + ": give three letters of a month's name or more";
}

// A day of `system` written YYYY-MM-DD, of the years 0001 to 9999.
bool readDate(std::string_view text, CalendarSystem system, CalendarDate& date) {
  // The length is tested first, which keeps positions 4 and 7 and the three substr calls below
  // within the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int year = 0;
  int month = 0;
  int day = 0;
  // The lower bound of 1 also refuses a field with a minus, which from_chars alone would read: in
  // "2024-05--1" the day field is "-1", below 1.
  if (!readWholeNumber(text.substr(0, 4), 1, 9999, year) || !readWholeNumber(text.substr(5, 2), 1, 12, month) ||
      !readWholeNumber(text.substr(8, 2), 1, 31, day)) {
    return false;
  }
  // `date` is filled before the last check, so after a false result it may hold a day that does
  // not exist, such as 30 February. Callers must not use it then.
  date = {year, month, day};
  // The length of the month depends on the calendar: 1900-02-29 is a day of the Julian calendar,
  // where 1900 is a leap year, but not of the Gregorian.
  return isDayOf(date, system);
}

std::string_view systemName(CalendarSystem system) { return system == CalendarSystem::Julian ? "Julian" : "Gregorian"; }

// How an argument that is no operand after `--` is read.
enum class ArgumentKind { Operand, Option, Ambiguous };

// A minus and something that does not begin a number names an option ("-"
// alone is an operand); so do -1 and -3, as in cal. Other numbers are years
// ("-44", "-.5"), except those that could be the options -1 and -3 written
// together ("-13", "-31", "-11"), which are neither.
ArgumentKind kindOf(std::string_view argument) {
  // The length test must come first, as argument[1] is read below. The text "--" has a second
  // character that is no digit or point, so it counts as an option and parseCommandLine handles it
  // there.
  if (argument.size() < 2 || argument[0] != '-') return ArgumentKind::Operand;
  if (argument == "-1" || argument == "-3") return ArgumentKind::Option;
  const char next = argument[1];
  if (next != '.' && (next < '0' || next > '9')) return ArgumentKind::Option;
  // Exact -1 and -3 have returned above, so this catches two or more digits made of 1 and 3: "-13"
  // and "-311" are ambiguous, while "-14" and "-1.3" hold another character and are operands.
  if (argument.find_first_not_of("13", 1) == std::string_view::npos) return ArgumentKind::Ambiguous;
  return ArgumentKind::Operand;
}

// Only for arguments of a minus and the digits 1 and 3, which need no quoting.
std::string ambiguity(std::string_view argument) {
  std::string options;
  // Spells each digit as an option of its own: for "-13" the first pass gives "-1" and the second
  // adds " -3", so the message offers "-1 -3".
  for (const char digit : argument.substr(1)) options += std::string(options.empty() ? "-" : " -") + digit;
  return quotedArgument(argument) + " could be the year " + std::string(argument) + " or the options " + options +
         ": write the year after --, or the options apart";
}

std::string badNumber(std::string_view option, int lowest, int highest, std::string_view value) {
  return std::string(option) + " needs a whole number from " + std::to_string(lowest) + " to " +
         std::to_string(highest) + ", not " + quotedArgument(value);
}

// The options of printing as given, before they are checked against the
// operands and one another.
struct PrintOptions {
  // Holds the option's own text, which choosePrinted compares with "-3" and error messages repeat.
  // Like the other views here it points into the arguments, whose strings must outlive this
  // struct.
  std::string_view around;  // the last of -1 and -3, when either was given
  // Optional, so that a count of 0 differs from no count: -3 -A 0 prints the month before and
  // nothing after, while -3 alone prints one month on either side.
  std::optional<int> after;
  std::optional<int> before;
  bool wholeYear = false;  // -y
  bool today = false;
  bool columns = false;
  bool color = false;
  // Kept as text until the operands are known, because what may stand beside -m depends on them.
  // When -m is repeated the last one counts.
  std::optional<std::string_view> month;        // -m
  std::string_view easter;                      // the last of -e and -o, when either was given
  bool weekNumbers = false;                     // -w
  bool markEaster = false;                      // --easter
  std::optional<std::string_view> chosenToday;  // -H
};

// The option given that asks for months around a month, to name it in an
// error; empty when none was given.
std::string_view spanOptionOf(const PrintOptions& given) {
  // When several were given the first in this order is named, whatever their order on the command
  // line. One name is enough for the callers' errors.
  if (!given.around.empty()) return given.around;
  if (given.after) return "-A";
  if (given.before) return "-B";
  return {};
}

// The option given that shapes printed months, which a date of Easter does
// not have; empty when none was given.
std::string_view monthsOptionOf(const PrintOptions& given) {
  // --columns, --color and -H are not looked for here, so they are accepted beside -e and -o.
  if (const std::string_view span = spanOptionOf(given); !span.empty()) return span;
  if (given.wholeYear) return "-y";
  if (given.today) return "--today";
  if (given.month) return "-m";
  if (given.weekNumbers) return "-w";
  if (given.markEaster) return "--easter";
  return {};
}

// Shared by the conflictOf errors that tell which forms print. An option newly made to start
// printing belongs in this list too.
constexpr std::string_view PrintingForms = "MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o";

// -e and -o: the date of Easter Sunday of YEAR or of this year.
std::string chooseEasterDate(const PrintOptions& given, const std::vector<std::string_view>& operands,
                             PrintRequest& request) {
  const std::string option(given.easter);
  // By now choosePrinted has refused more than two operands and has read the last one into
  // request.year, so what remains is to refuse a month and check the year's range.
  if (operands.size() == 2) return option + " prints the date of Easter: give it YEAR alone, not MONTH YEAR";
  if (const std::string_view other = monthsOptionOf(given); !other.empty()) {
    return option + " prints the date of Easter, no months: " + std::string(other) + " does not apply";
  }
  // The range is checked just for a year that was written; without an operand request.year still
  // holds its default. The comparison with floorOf refuses fractions: 2024.5 lies in range but is
  // no whole year.
  if (!operands.empty() &&
      !(request.year == floorOf(request.year) && request.year >= static_cast<float>(FirstEasterYear) &&
        request.year <= static_cast<float>(LastEasterYear))) {
    return option + " gives Easter of the whole years from 1 to 9999, not " + quotedArgument(operands.back());
  }
  request.span = PrintedSpan::EasterDate;
  request.today = operands.empty();
  // -o fixes the Julian rule, while -e follows the calendar printed, so -e -J uses the Julian rule
  // as well. request.system is left alone: -o without -J computes by the Julian rule and has its
  // date printed as a Gregorian one.
  request.computus = given.easter == "-o" ? CalendarSystem::Julian : request.system;
  return {};
}

// Sets what `request` prints from the operands and the options; the error
// when they do not go together, empty when they do.
std::string choosePrinted(const PrintOptions& given, const std::vector<std::string_view>& operands,
                          PrintRequest& request) {
  if (operands.size() > 2) return "too many arguments: " + quotedArgument(operands[2]);
  if (given.today && !operands.empty()) return "--today takes no MONTH or YEAR";
  // The year is the last operand in both forms, YEAR and MONTH YEAR, so back() serves for both. It
  // is read before the month: when both are wrong, the error is about the year.
  if (!operands.empty() && !readYear(operands.back(), request.year)) {
    return quotedArgument(operands.back()) + " is not a year";
  }
  if (operands.size() == 2) {
    if (std::string error = readMonth(operands[0], request.month); !error.empty()) return error;
  }
  // The loop over the arguments is finished, so request.system is final and -H means the same
  // before -J as after it. emplace() first creates a default date for readDate to fill; on failure
  // it stays in the request, and the returned error is what counts.
  if (given.chosenToday && !readDate(*given.chosenToday, request.system, request.chosenToday.emplace())) {
    return "-H needs a day of the " + std::string(systemName(request.system)) +
           " calendar written YYYY-MM-DD, from 0001, not " + quotedArgument(*given.chosenToday);
  }
  // Leaves here before the rules for months: chooseEasterDate sets the span itself, and the month
  // counts, week numbers and Easter mark keep their defaults.
  if (!given.easter.empty()) return chooseEasterDate(given, operands, request);
  if (given.month) {
    if (operands.size() == 2) return "-m gives the month: give it YEAR alone, not MONTH YEAR";
    if (given.today) return "-m gives the month: --today does not apply";
    if (std::string error = readMonth(*given.month, request.month); !error.empty()) return error;
  }
  const std::string_view spanOption = spanOptionOf(given);
  if (given.wholeYear) {
    if (!spanOption.empty()) return "-y prints a whole year: " + std::string(spanOption) + " does not apply";
    if (given.month) return "-y prints a whole year: -m does not apply";
    if (operands.size() == 2) return "-y prints a whole year: give it YEAR alone, not MONTH YEAR";
  }
  // A year alone means twelve months, with no single month to count from. With -m a single operand
  // is fine, since the month is known.
  if (!spanOption.empty() && operands.size() == 1 && !given.month) {
    std::string error = std::string(spanOption) + " goes with MONTH YEAR or with nothing, not with YEAR alone";
    // Helps with a negative year taken for an option: in "2 -3", meant as February of the year -3,
    // the 2 becomes the year and -3 the option.
    if (!given.around.empty()) error += " (a year " + std::string(given.around) + " is written after --)";
    return error;
  }
  const int around = given.around == "-3" ? 1 : 0;
  // -A and -B each replace their own side of what -1 or -3 gives: -3 -A 5 prints one month before
  // and five after, in whichever order they were written.
  request.monthsBefore = given.before.value_or(around);
  request.monthsAfter = given.after.value_or(around);
  // A lone operand is a year unless -m gave the month; then it falls to the second branch and
  // prints that month of YEAR. When neither branch applies the span stays Nothing, which means the
  // interactive calendar.
  if (given.wholeYear || (operands.size() == 1 && !given.month)) {
    request.span = PrintedSpan::Year;
  } else if (!operands.empty() || given.today || given.month || !spanOption.empty()) {
    request.span = PrintedSpan::Months;
  }
  // This flag and the next exclude each other. With -3 alone the month and year are today's and
  // `today` is set; with -m march just the year is, and `thisYear` is set; with -m march 2024 both
  // are false.
  request.today = request.span != PrintedSpan::Nothing && operands.empty() && !given.month;
  request.thisYear = request.span != PrintedSpan::Nothing && operands.empty() && given.month;
  request.weekNumbers = given.weekNumbers;
  request.markEaster = given.markEaster;
  if (given.weekNumbers) {
    if (request.system == CalendarSystem::Julian) {
      return "-w numbers the weeks of ISO 8601, which are Gregorian: --julian does not apply";
    }
    // As with Easter, just a written year is checked, and a fraction such as 2024.5 is refused
    // along with years outside the range.
    if (!operands.empty() && !(request.year == floorOf(request.year) && request.year >= FirstWeekNumberedYear &&
                               request.year <= LastWeekNumberedYear)) {
      return "-w numbers the weeks of whole years from -4712 to 41220, not " + quotedArgument(operands.back());
    }
  }
  return {};
}

// What no combination of valid options may ask for; empty when nothing.
std::string conflictOf(const ProgramOptions& options, const PrintOptions& given, bool scaleGiven) {
  // scaleGiven is passed in because the value cannot tell: --scale 1 leaves options.scale at its
  // default, yet it still asks for a window.
  const bool windowOption = scaleGiven || options.fullscreen;
  if (options.print.span != PrintedSpan::Nothing) {
    if (options.terminal || windowOption) {
      return "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply";
    }
    if (options.windowSystem != WindowSystem::Any) {
      return "printing a month or a year opens nothing: --wayland and --x11 do not apply";
    }
    return {};
  }
  // From here on nothing is printed, so each printing option still standing is refused, not
  // silently ignored.
  if (options.print.system == CalendarSystem::Julian) {
    return "--julian applies only to printing: " + std::string(PrintingForms);
  }
  if (given.columns || given.color) {
    return "--columns and --color apply only to printing: " + std::string(PrintingForms);
  }
  if (given.weekNumbers || given.markEaster || given.chosenToday) {
    return "-w, --easter and -H apply only to printing: " + std::string(PrintingForms);
  }
  if (options.terminal && windowOption) return "--terminal opens no window: --scale and --fullscreen do not apply";
  if (options.terminal && options.windowSystem != WindowSystem::Any) {
    return "--terminal opens no window: --wayland and --x11 do not apply";
  }
  return {};
}

}  // namespace

// The argument strings must stay alive during the call, as operands and option values are views
// into them. The result copies what it keeps, so it does not depend on them afterwards.
CommandLine parseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  ProgramOptions& options = line.options;
  PrintRequest& print = options.print;
  // Returns a copy of `line` with the options read so far still in it, so a caller has to look at
  // `error` before using `options`.
  const auto fail = [&line](std::string error) {
    line.error = std::move(error) + std::string(HelpHint);
    return line;
  };
  bool scaleGiven = false;
  PrintOptions given;
  bool optionsEnded = false;
  std::vector<std::string_view> operands;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // After "--" everything is an operand, a second "--" included, and kindOf is no longer asked.
    const ArgumentKind kind = optionsEnded ? ArgumentKind::Operand : kindOf(argument);
    // The value of an option that takes one: "--name=value" or "--name
    // value", and for a short option "-Nvalue" or "-N value". Nothing when
    // `argument` is not that option; `missing` when it has no value.
    std::string_view value;
    bool missing = false;
    // A match on the bare name moves `i` past the value, so `takes` must succeed at most once per
    // argument. The chain below ensures this by stopping at its first match.
    const auto takes = [&](std::string_view name) {
      if (argument == name) {
        missing = i + 1 >= arguments.size();
        // The next argument is taken whatever it looks like: in "-A -1" the value is "-1", which
        // is then refused as out of range, and -1 is not read as an option.
        if (!missing) value = arguments[++i];
        return true;
      }
      if (!argument.starts_with(name)) return false;
      value = argument.substr(name.size());
      // A name of two characters has its value joined directly, so "-A2" gives "2", while "-A=2"
      // gives "=2" and is refused as a number.
      if (name.size() == 2) return true;
      // Keeps a longer word from matching by its beginning: "--scaled=2" leaves "d=2", which does
      // not start with an equals sign, and ends as an unknown option.
      if (!value.starts_with('=')) return false;
      value.remove_prefix(1);
      return true;
    };
    // Reads the value taken as a whole number from `lowest` to `highest`;
    // the error when there is none, empty when it is one.
    const auto wholeValue = [&](std::string_view name, int lowest, int highest, int& number) -> std::string {
      // `missing` is tested before the value, which is not set in that case. An empty value, as in
      // "--scale=", is not missing and gets the error about a whole number.
      if (missing) return std::string(name) + " needs a value";
      if (!readWholeNumber(value, lowest, highest, number)) return badNumber(name, lowest, highest, value);
      return {};
    };
    if (kind == ArgumentKind::Operand) {
      operands.push_back(argument);
    } else if (kind == ArgumentKind::Ambiguous) {
      return fail(ambiguity(argument));
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      // Parsing goes on after --help and --version, so a bad argument later in the line is still
      // reported.
      options.showHelp = true;
    } else if (argument == "--version") {
      options.showVersion = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--terminal") {
      options.terminal = true;
    } else if (argument == "--wayland" || argument == "--x11") {
      const WindowSystem asked = argument == "--wayland" ? WindowSystem::Wayland : WindowSystem::X11;
      // Repeating the same choice is harmless; just two different ones are refused.
      if (options.windowSystem != WindowSystem::Any && options.windowSystem != asked) {
        return fail("--wayland and --x11 name two displays: give one");
      }
      options.windowSystem = asked;
    } else if (argument == "--julian" || argument == "-J") {
      print.system = CalendarSystem::Julian;
    } else if (argument == "--today") {
      given.today = true;
    } else if (argument == "-1" || argument == "-3") {
      given.around = argument;
    } else if (argument == "-y") {
      given.wholeYear = true;
    } else if (argument == "-w") {
      given.weekNumbers = true;
    } else if (argument == "-e" || argument == "-o") {
      given.easter = argument;
    } else if (argument == "--easter") {
      given.markEaster = true;
    } else if (argument == "--color" || argument == "--colour") {
      // The bare option does not take the next argument: in "--color always" the word becomes an
      // operand. It also sets Auto again after an earlier --color=always.
      print.color = ColorChoice::Auto;
      given.color = true;
    } else if (argument.starts_with("--color=") || argument.starts_with("--colour=")) {
      // The first equals sign divides either spelling, and the error repeats the one that was
      // typed.
      const std::size_t equals = argument.find('=');
      if (!readColorChoice(argument.substr(equals + 1), print.color)) {
        return fail(std::string(argument.substr(0, equals)) + " takes auto, always or never, not " +
                    quotedArgument(argument.substr(equals + 1)));
      }
      // Recorded even for auto, which equals the default, so that conflictOf can tell that the
      // option was given.
      given.color = true;
    } else if (takes("-m") || takes("-H")) {
      // `argument` still views the option itself even when `takes` moved `i` on to the value, so
      // its first two characters name the option in both ways of writing it.
      const std::string_view name = argument.substr(0, 2);
      if (missing) return fail(std::string(name) + " needs a value");
      (name == "-m" ? given.month : given.chosenToday) = value;
    } else if (takes("--scale")) {
      if (std::string error = wholeValue("--scale", 1, LargestScale, options.scale); !error.empty()) return fail(error);
      scaleGiven = true;
    } else if (takes("--columns")) {
      if (std::string error = wholeValue("--columns", 1, LargestColumns, print.columns); !error.empty()) {
        return fail(error);
      }
      given.columns = true;
    } else if (takes("-A") || takes("-B")) {
      // The count goes through a local variable, so the optional is filled just after the value
      // has passed. Zero is allowed.
      const std::string_view name = argument.substr(0, 2);
      int count = 0;
      if (std::string error = wholeValue(name, 0, LargestMonthCount, count); !error.empty()) return fail(error);
      (name == "-A" ? given.after : given.before) = count;
    } else {
      // Joined flags such as "-yw" end here as well: short options without a value match as whole
      // arguments.
      return fail("unknown option " + quotedArgument(argument));
    }
  }

  // Runs after the loop, so the order in which options and operands were written does not change
  // which combinations are accepted.
  if (std::string error = choosePrinted(given, operands, print); !error.empty()) return fail(std::move(error));
  // Help and version skip conflictOf but not choosePrinted: "--help --terminal --x11" shows the
  // help, while "--help foo" fails because foo is not a year.
  if (options.showHelp || options.showVersion) return line;
  if (std::string conflict = conflictOf(options, given, scaleGiven); !conflict.empty()) {
    return fail(std::move(conflict));
  }
  return line;
}

// One string literal, so the view stays valid for the whole run. The limits are written out in the
// text: change LargestScale, LargestColumns or the default of PrintRequest::columns together with
// the lines that state 8, 4 and 3.
std::string_view helpText() {
  return "usage: perpetual-calendar [--scale N] [--fullscreen] [--wayland | --x11]\n"
         "                          [--terminal]\n"
         "  or:  perpetual-calendar [-J] [-w] [-1 | -3] [-A N] [-B N] [MONTH YEAR]\n"
         "  or:  perpetual-calendar [-J] [-w] [-1 | -3] [-A N] [-B N] -m MONTH [YEAR]\n"
         "  or:  perpetual-calendar [-J] [-w] [-y] [YEAR]\n"
         "  or:  perpetual-calendar [-J] -e | -o [YEAR]\n"
         "An interactive perpetual calendar on an 80x25 text screen, in a window or\n"
         "in the terminal. Given MONTH and YEAR it prints that month, given YEAR its\n"
         "twelve months (three across), as the calendar's screen shows them, and\n"
         "exits; -1, -3, -A, -B, -m and -y without them print around today's date.\n"
         "\n"
         "Options:\n"
         "  --scale N                   open the window N times 640x400 (N from 1 to 8)\n"
         "  --fullscreen                open the window fullscreen\n"
         "  --wayland                   open the window on the Wayland compositor that\n"
         "                              WAYLAND_DISPLAY names; without --wayland or\n"
         "                              --x11, there when it answers, else on DISPLAY's\n"
         "  --x11                       open the window on the X server DISPLAY names\n"
         "  --terminal                  run in this terminal, 80x25 or larger\n"
         "  -J, --julian                print in the Julian calendar, not the Gregorian\n"
         "  --today                     print the current month\n"
         "  -1                          print the month alone (or the current one)\n"
         "  -3                          print the month before, the month and the next\n"
         "  -A N                        print N months after the month as well\n"
         "  -B N                        print N months before the month as well\n"
         "  -m MONTH                    print MONTH of the current year (or of YEAR)\n"
         "  -y                          print the current year (or YEAR)\n"
         "  -w                          number the weeks as ISO 8601 does, left of\n"
         "                              each month (Gregorian only)\n"
         "  -e                          print the date of Easter Sunday of the current\n"
         "                              year (or YEAR); with -J by the Julian rule\n"
         "  -o                          print the Eastern churches' Easter (the Julian\n"
         "                              rule), as a Gregorian date unless -J\n"
         "  --easter                    show Easter Sunday as today is shown\n"
         "  -H YYYY-MM-DD               take that day as today (a Julian date with -J)\n"
         "  --columns N                 print N months side by side: 1 to 4, 3 if not\n"
         "                              given; 1 prints them one under another\n"
         "  --color[=WHEN]              show today in reverse video: auto (the\n"
         "                              default: on a terminal, not with NO_COLOR\n"
         "                              or TERM=dumb), always or never; --colour too\n"
         "  -h, --help                  show this help and exit\n"
         "  --version                   show the name and version and exit\n"
         "  --                          end of options: a YEAR such as -3 may follow\n"
         "\n"
         "MONTH is a whole number from 1 to 12, or an English month name in any\n"
         "case, whole or its first three letters or more (mar, sept, March). YEAR\n"
         "is read as the year question reads it: decimal, with an exponent (2E3),\n"
         "or &H, &O and &B for hexadecimal, octal and binary. Years are numbered\n"
         "astronomically: year 0 is 1 BC, and -44 is 45 BC. A negative year goes\n"
         "after -- (-- 3 -44), or stands as it is unless it is an option: -44 is a\n"
         "year, -1 and -3 are the options, and -13 or -31 is refused. Dates (-e,\n"
         "-o, -H) are written YYYY-MM-DD, in the calendar printed.\n"
         "\n"
         "Examples:\n"
         "  perpetual-calendar -3                last month, this month and next month\n"
         "  perpetual-calendar 2024              the year 2024, four rows of three\n"
         "  perpetual-calendar -y --columns 4    this year, three rows of four\n"
         "  perpetual-calendar -A 2 nov 2024     November 2024 to January 2025\n"
         "  perpetual-calendar -w -m march       March of this year, weeks numbered\n"
         "  perpetual-calendar -e 2025           2025-04-20, Easter Sunday of 2025\n"
         "  perpetual-calendar -- -3             the year -3, that is 4 BC\n"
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
         "  Drag; double, triple click  in the X11 window: select cells, a word, a\n"
         "                              line, shown inverted and owned as PRIMARY\n"
         "  Middle button               in the X11 window: type PRIMARY's text in\n"
         "  Ctrl+Plus / Ctrl+Minus      grow or shrink the window in steps that fit\n"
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

// CALENDAR_VERSION has to be a macro that expands to a string literal: it is joined to its
// neighbours at compile time, and the view refers to the resulting constant.
std::string_view versionText() { return "perpetual-calendar " CALENDAR_VERSION "\n"; }
