// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/todays_date.h"
#include "app/window_choice.h"
#include "day_numbers.h"

namespace {

// Runs argument lists through parseCommandLine and checks either the options that come out or the
// one-line error, then the choice of window program, the help and version texts, and the change of
// Gregorian dates into Julian ones. Most tests are tables: a row holds the arguments and what is
// expected, and a loop parses the row, names it in the trace and compares. An empty error means
// the line was accepted, so the options are compared only for rows that expect none. The lists
// hold what follows the program's name, and the strings they point to must outlive the call.
CommandLine parse(std::vector<const char*> arguments) { return parseCommandLine(arguments); }

// Serves only to label a failing row. The blank goes in only once the text holds something, so an
// empty first argument leaves no trace: {"", "2024"} gives "2024". An empty list gives an empty
// label.
std::string joined(const std::vector<const char*>& arguments) {
  std::string text;
  for (const char* argument : arguments) text += std::string(text.empty() ? "" : " ") + argument;
  return text;
}

// Ends the refusals compared in full. The tables leave it out and the loops append it, so a change
// of wording is made here once.
constexpr std::string_view Hint = "; try 'perpetual-calendar --help'";

// The span Nothing is what tells a window or terminal session from printing, so it must stay the
// default.
TEST(CommandLine, NoOptionsOpensTheWindowAtItsStartingSize) {
  const CommandLine line = parse({});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.scale, 1);
  EXPECT_FALSE(line.options.fullscreen);
  EXPECT_FALSE(line.options.terminal);
  EXPECT_FALSE(line.options.showHelp);
  EXPECT_FALSE(line.options.showVersion);
  EXPECT_EQ(line.options.print.span, PrintedSpan::Nothing);
}

// A value may be the next argument or follow an equals sign, and 8 is the largest scale taken.
// Asking for help and version together is no conflict.
TEST(CommandLine, ReadsEachOption) {
  const CommandLine line = parse({"--scale", "3", "--fullscreen", "--help", "--version"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.scale, 3);
  EXPECT_TRUE(line.options.fullscreen);
  EXPECT_TRUE(line.options.showHelp);
  EXPECT_TRUE(line.options.showVersion);
  EXPECT_EQ(parse({"--scale=8"}).options.scale, 8);
  EXPECT_TRUE(parse({"-h"}).options.showHelp);
  EXPECT_TRUE(parse({"--terminal"}).options.terminal);
}

TEST(CommandLine, ReadsWhatToPrint) {
  struct Case {
    std::vector<const char*> arguments;
    PrintedSpan span;
    // Compared only in rows of Months. A row of Year carries 1 here as a filler.
    int month;
    // Exact comparison works because each year in the table fits a float without rounding: 2024.5
    // and -0.5 are sums of powers of two, and 12345678 lies below 2^24 = 16777216.
    float year;
    CalendarSystem system;
  };
  const auto G = CalendarSystem::Gregorian;
  const auto J = CalendarSystem::Julian;
  // Two operands are MONTH YEAR and one alone is YEAR, wherever the options stand among them. The
  // three prefixed rows write one number: &H7E8 is 7*256 + 14*16 + 8 = 2024, &o3750 is 3*512 +
  // 7*64 + 5*8 = 2024, and the &B row is 1024+512+256+128+64+32+8 = 2024. The prefix is read in
  // either case of its letter, as &o shows.
  const Case cases[] = {
      {{"11", "2024"}, PrintedSpan::Months, 11, 2024.0f, G},
      {{"1", "2024"}, PrintedSpan::Months, 1, 2024.0f, G},
      {{"12", "0"}, PrintedSpan::Months, 12, 0.0f, G},
      {{"2024"}, PrintedSpan::Year, 1, 2024.0f, G},
      {{"--julian", "10", "1582"}, PrintedSpan::Months, 10, 1582.0f, J},
      {{"10", "1582", "-J"}, PrintedSpan::Months, 10, 1582.0f, J},
      {{"-J", "1582"}, PrintedSpan::Year, 1, 1582.0f, J},
      // A year by the year question's rules: negative, fractional,
      // exponents, &H/&O/&B.
      {{"-44"}, PrintedSpan::Year, 1, -44.0f, G},
      {{"3", "-44"}, PrintedSpan::Months, 3, -44.0f, G},
      {{"--", "-44"}, PrintedSpan::Year, 1, -44.0f, G},
      {{"--", "3", "-4712"}, PrintedSpan::Months, 3, -4712.0f, G},
      // After --, -1 and -3 are years too; a number of other digits is a
      // year before it as well.
      {{"--", "-3"}, PrintedSpan::Year, 1, -3.0f, G},
      {{"--", "-13"}, PrintedSpan::Year, 1, -13.0f, G},
      {{"3", "--", "-1"}, PrintedSpan::Months, 3, -1.0f, G},
      {{"-2"}, PrintedSpan::Year, 1, -2.0f, G},
      {{"-30"}, PrintedSpan::Year, 1, -30.0f, G},
      {{"-3.5"}, PrintedSpan::Year, 1, -3.5f, G},
      {{"2024.5"}, PrintedSpan::Year, 1, 2024.5f, G},
      {{"-.5"}, PrintedSpan::Year, 1, -0.5f, G},
      {{"2E3"}, PrintedSpan::Year, 1, 2000.0f, G},
      {{"1.5e1"}, PrintedSpan::Year, 1, 15.0f, G},
      {{"&H7E8"}, PrintedSpan::Year, 1, 2024.0f, G},
      {{"&o3750"}, PrintedSpan::Year, 1, 2024.0f, G},
      {{"&B11111101000"}, PrintedSpan::Year, 1, 2024.0f, G},
      {{"12345678"}, PrintedSpan::Year, 1, 12345678.0f, G},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    // Names the row by its last argument, so a row must hold at least one: back() of an empty
    // vector is undefined.
    SCOPED_TRACE(c.arguments.back());
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options.print.span, c.span);
    EXPECT_EQ(line.options.print.year, c.year);
    EXPECT_EQ(line.options.print.system, c.system);
    EXPECT_FALSE(line.options.print.today);
    // One sum stands for both counts, which start from 0 and are given no option here.
    EXPECT_EQ(line.options.print.monthsBefore + line.options.print.monthsAfter, 0);
    if (c.span == PrintedSpan::Months) {
      EXPECT_EQ(line.options.print.month, c.month);
    }
  }
}

// The options of months around a month, and of a year, with a MONTH and
// YEAR or around today's date.
TEST(CommandLine, ReadsMonthsAroundAMonthAndWholeYears) {
  struct Case {
    std::vector<const char*> arguments;
    PrintedSpan span;
    // True when the line gives no date. The year and month are then left unchecked, since the
    // expected values would change with the day the test runs.
    bool today;
    int before;
    int after;
  };
  const auto Months = PrintedSpan::Months;
  const auto Year = PrintedSpan::Year;
  // The order of -3 and -A or -B does not matter: in {"-B", "0", "-3"} the later -3 still leaves 0
  // months before and adds only the one after. Between two -A the last counts, so 3 then 5 gives
  // 5. The value may be joined to its letter, as in -A2 and -B12, and 1200 is the largest taken.
  const Case cases[] = {
      {{"--today"}, Months, true, 0, 0},
      {{"-1"}, Months, true, 0, 0},
      {{"-3"}, Months, true, 1, 1},
      {{"-3", "11", "2024"}, Months, false, 1, 1},
      {{"11", "2024", "-3"}, Months, false, 1, 1},
      {{"-A", "2"}, Months, true, 0, 2},
      {{"-A2", "11", "2024"}, Months, false, 0, 2},
      {{"-B", "4", "-A", "0"}, Months, true, 4, 0},
      {{"-B12"}, Months, true, 12, 0},
      {{"-A", "1200"}, Months, true, 0, 1200},
      {{"-A", "3", "-A", "5"}, Months, true, 0, 5},
      // -3 gives one month on either side that -A and -B replace.
      {{"-3", "-A", "2"}, Months, true, 1, 2},
      {{"-B", "0", "-3"}, Months, true, 0, 1},
      // The last of -1 and -3 counts.
      {{"-3", "-1"}, Months, true, 0, 0},
      {{"-1", "-3"}, Months, true, 1, 1},
      {{"-1", "-A", "1"}, Months, true, 0, 1},
      {{"--today", "-3"}, Months, true, 1, 1},
      {{"-y"}, Year, true, 0, 0},
      {{"-y", "--today"}, Year, true, 0, 0},
      {{"-y", "2024"}, Year, false, 0, 0},
      {{"-J", "-y"}, Year, true, 0, 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(joined(c.arguments));
    // An assertion, because the fields below mean nothing once the line is refused. It leaves the
    // whole test, so the rows after a refused one do not run; the trace above must be set first
    // for the failure to name its row.
    ASSERT_EQ(line.error, "");
    const PrintRequest& print = line.options.print;
    EXPECT_EQ(print.span, c.span);
    EXPECT_EQ(print.today, c.today);
    EXPECT_EQ(print.monthsBefore, c.before);
    EXPECT_EQ(print.monthsAfter, c.after);
    // Rows that give a date all use 2024, and month 11 where they give a month, so the expected
    // values stand here and not in the table. A new row with another date would need fields of its
    // own.
    if (!c.today) {
      EXPECT_EQ(print.year, 2024.0f);
      if (c.span == Months) {
        EXPECT_EQ(print.month, 11);
      }
    }
  }
}

TEST(CommandLine, ReadsColumnsAndColor) {
  struct Case {
    std::vector<const char*> arguments;
    int columns;
    ColorChoice color;
  };
  // Three columns and Auto are what a line without these options gets. A bare --color means Auto,
  // and of several the last counts: never followed by auto ends as Auto.
  const Case cases[] = {
      {{"2024"}, 3, ColorChoice::Auto},
      {{"2024", "--columns", "1"}, 1, ColorChoice::Auto},
      {{"--columns=4", "-y"}, 4, ColorChoice::Auto},
      {{"-3", "--color"}, 3, ColorChoice::Auto},
      {{"-3", "--color=always"}, 3, ColorChoice::Always},
      {{"-3", "--color=never"}, 3, ColorChoice::Never},
      {{"--color=never", "--color=auto", "--today"}, 3, ColorChoice::Auto},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(joined(c.arguments));
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.print.columns, c.columns);
    EXPECT_EQ(line.options.print.color, c.color);
  }
}

// Month names in any case, whole or from three letters on; -m gives the
// month of YEAR or of this year, alone or with months around it.
TEST(CommandLine, ReadsMonthNamesAndTheMonthOfThisYear) {
  struct Case {
    std::vector<const char*> arguments;
    int month;
    // Set when -m gives a month and no YEAR follows. It differs from today: the month is known and
    // only the year is still to be filled in.
    bool thisYear;
    int before;
    int after;
  };
  // The month may be joined to its option, as in -mjul. Months around it combine with -m as with
  // MONTH YEAR: {"-m", "12", "-A", "2", "2024"} asks for December 2024 and the two months after
  // it.
  const Case cases[] = {
      {{"march", "2024"}, 3, false, 0, 0}, {{"MAR", "2024"}, 3, false, 0, 0},
      {{"Sept", "2024"}, 9, false, 0, 0},  {{"-3", "december", "2024"}, 12, false, 1, 1},
      {{"-m", "3"}, 3, true, 0, 0},        {{"-m", "march"}, 3, true, 0, 0},
      {{"-mjul"}, 7, true, 0, 0},          {{"-m", "Feb", "2024"}, 2, false, 0, 0},
      {{"-3", "-m", "1"}, 1, true, 1, 1},  {{"-m", "12", "-A", "2", "2024"}, 12, false, 0, 2},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(joined(c.arguments));
    ASSERT_EQ(line.error, "");
    const PrintRequest& print = line.options.print;
    EXPECT_EQ(print.span, PrintedSpan::Months);
    EXPECT_EQ(print.month, c.month);
    // Stays false even without a YEAR, since -m has already fixed the month; a true value would
    // put today's month in its place.
    EXPECT_FALSE(print.today);
    EXPECT_EQ(print.thisYear, c.thisYear);
    if (!c.thisYear) {
      EXPECT_EQ(print.year, 2024.0f);
    }
    EXPECT_EQ(print.monthsBefore, c.before);
    EXPECT_EQ(print.monthsAfter, c.after);
  }
}

// -e and -o print a date by a computus, in the calendar printed; -w,
// --easter and --colour go with every form of printing months; -H is a day
// of the calendar printed.
TEST(CommandLine, ReadsEasterWeeksAndAChosenToday) {
  struct Case {
    std::vector<const char*> arguments;
    PrintedSpan span;
    bool today;
    // The rule that finds the date, kept apart from the calendar the date is written in. With -o
    // 2024 the rule is Julian and the calendar Gregorian. -J changes both for -e, so {"-e", "-J",
    // "2024"} expects Julian twice. Of -e and -o the last one counts.
    CalendarSystem computus;
    CalendarSystem system;
  };
  const auto G = CalendarSystem::Gregorian;
  const auto J = CalendarSystem::Julian;
  const auto Easter = PrintedSpan::EasterDate;
  const Case cases[] = {
      {{"-e"}, Easter, true, G, G},
      {{"-e", "2024"}, Easter, false, G, G},
      {{"-o", "2024"}, Easter, false, J, G},
      {{"-e", "-J", "2024"}, Easter, false, J, J},
      {{"-J", "-o"}, Easter, true, J, J},
      {{"-o", "-e", "9999"}, Easter, false, G, G},
      {{"-e", "1", "--colour"}, Easter, false, G, G},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(joined(c.arguments));
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.print.span, c.span);
    EXPECT_EQ(line.options.print.today, c.today);
    EXPECT_EQ(line.options.print.computus, c.computus);
    EXPECT_EQ(line.options.print.system, c.system);
  }

  // Copies the request out, because the CommandLine it belongs to is a temporary that is gone at
  // the end of the statement.
  const PrintRequest weeks = parse({"-w", "--easter", "--colour=always", "2024"}).options.print;
  EXPECT_EQ(weeks.span, PrintedSpan::Year);
  EXPECT_TRUE(weeks.weekNumbers);
  EXPECT_TRUE(weeks.markEaster);
  EXPECT_EQ(weeks.color, ColorChoice::Always);
  EXPECT_EQ(parse({"--colour", "-3", "--color=never"}).options.print.color, ColorChoice::Never);
  // -4712 is the first year whose weeks can be numbered. It is also read as a year without --,
  // since it holds digits other than 1 and 3.
  EXPECT_TRUE(parse({"-w", "-3", "1", "-4712"}).options.print.weekNumbers);

  const PrintRequest chosen = parse({"-H", "2024-02-29", "-y"}).options.print;
  // Must stop the test when no day was stored, as the next line reads through the optional.
  ASSERT_TRUE(chosen.chosenToday.has_value());
  // Packs the date into one number so that one comparison covers three fields: 2024*10000 + 2*100
  // + 29 = 20240229. Month and day stay below 100, so they cannot run into each other.
  EXPECT_EQ(chosen.chosenToday->year * 10000 + chosen.chosenToday->month * 100 + chosen.chosenToday->day, 20240229);
  // Choosing a day with -H does not count as giving a date: -y still prints the year around today.
  EXPECT_TRUE(chosen.today);
  // 29 February 1900 is a day of the Julian calendar only.
  EXPECT_EQ(parse({"-J", "-H1900-02-29", "-1"}).error, "");
  EXPECT_EQ(parse({"-H", "0001-01-01", "-e"}).error, "");
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInOneLineWithAHint) {
  struct Case {
    std::vector<const char*> arguments;
    // The message up to the hint. Where an argument holds a control byte or broken UTF-8, the
    // message holds its escape spelled out, so "\\x1b" here is four printed characters. A
    // backslash of the argument is doubled, which keeps it apart from such an escape. Well-formed
    // characters such as é pass unchanged.
    std::string error;
  };
  // An option that needs a value takes the next argument whatever it looks like, so {"-A", "-3"}
  // refuses -3 as a count. An equals sign with nothing after it is an empty value and does not
  // reach for the next argument: {"--scale=", "2"} complains of ''. A number too long for an int
  // is refused and not wrapped. The literal "\x9b" "31m" is in two pieces because a hex escape
  // takes in every hex digit that follows it.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--terminal=yes"}, "unknown option '--terminal=yes'"},
      {{"--julian=yes"}, "unknown option '--julian=yes'"},
      {{"-j", "2024"}, "unknown option '-j'"},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 8, not '0'"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8, not '9'"},
      {{"--scale", "x"}, "--scale needs a whole number from 1 to 8, not 'x'"},
      {{"--scale", "2.0"}, "--scale needs a whole number from 1 to 8, not '2.0'"},
      {{"--scale", "-1"}, "--scale needs a whole number from 1 to 8, not '-1'"},
      {{"--scale", ""}, "--scale needs a whole number from 1 to 8, not ''"},
      {{"--scale=", "2"}, "--scale needs a whole number from 1 to 8, not ''"},
      {{"--scale", "99999999999"}, "--scale needs a whole number from 1 to 8, not '99999999999'"},
      // Months are whole numbers from 1 to 12, written plainly.
      {{"13", "2024"}, "'13' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"0", "2024"}, "'0' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"11.0", "2024"}, "'11.0' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"+11", "2024"}, "'+11' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"novx", "2024"}, "'novx' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"", "2024"}, "'' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      // Years follow the year question, which refuses these; and a year
      // holds a digit, though the question takes an empty answer as 0.
      {{"x"}, "'x' is not a year"},
      {{""}, "'' is not a year"},
      {{"-"}, "'-' is not a year"},
      {{"&H"}, "'&H' is not a year"},
      {{"2024x"}, "'2024x' is not a year"},
      {{"1E39"}, "'1E39' is not a year"},
      {{"11", "20 24"}, "'20 24' is not a year"},
      {{"1", "2", "3"}, "too many arguments: '3'"},
      {{"--today", "2024"}, "--today takes no MONTH or YEAR"},
      {{"--today", "11", "2024"}, "--today takes no MONTH or YEAR"},
      // Values of the options of printing.
      {{"--columns"}, "--columns needs a value"},
      {{"--columns", "0", "2024"}, "--columns needs a whole number from 1 to 4, not '0'"},
      {{"--columns=5", "2024"}, "--columns needs a whole number from 1 to 4, not '5'"},
      {{"--columns=", "2024"}, "--columns needs a whole number from 1 to 4, not ''"},
      {{"--columnsx", "2024"}, "unknown option '--columnsx'"},
      {{"-A"}, "-A needs a value"},
      {{"-B", "x"}, "-B needs a whole number from 0 to 1200, not 'x'"},
      {{"-A", "-3"}, "-A needs a whole number from 0 to 1200, not '-3'"},
      {{"-A1201"}, "-A needs a whole number from 0 to 1200, not '1201'"},
      {{"--color=yes", "2024"}, "--color takes auto, always or never, not 'yes'"},
      {{"--color=", "2024"}, "--color takes auto, always or never, not ''"},
      {{"--colours", "2024"}, "unknown option '--colours'"},
      {{"--colour=yes", "2024"}, "--colour takes auto, always or never, not 'yes'"},
      {{"-Y"}, "unknown option '-Y'"},
      // What could be the options -1 and -3 or a negative year is neither.
      {{"-13"}, "'-13' could be the year -13 or the options -1 -3: write the year after --, or the options apart"},
      {{"11", "-31"},
       "'-31' could be the year -31 or the options -3 -1: write the year after --, or the options apart"},
      {{"-113"},
       "'-113' could be the year -113 or the options -1 -1 -3: write the year after --, or the options apart"},
      // Spans that do not go together, or with a year alone.
      {{"-3", "2024"}, "-3 goes with MONTH YEAR or with nothing, not with YEAR alone (a year -3 is written after --)"},
      {{"3", "-1"}, "-1 goes with MONTH YEAR or with nothing, not with YEAR alone (a year -1 is written after --)"},
      {{"-A", "2", "2024"}, "-A goes with MONTH YEAR or with nothing, not with YEAR alone"},
      {{"2024", "-B1"}, "-B goes with MONTH YEAR or with nothing, not with YEAR alone"},
      {{"-y", "-3"}, "-y prints a whole year: -3 does not apply"},
      {{"-A", "1", "-y"}, "-y prints a whole year: -A does not apply"},
      {{"-y", "11", "2024"}, "-y prints a whole year: give it YEAR alone, not MONTH YEAR"},
      // Options that cannot go together.
      {{"--terminal", "--scale", "2"}, "--terminal opens no window: --scale and --fullscreen do not apply"},
      {{"--scale=1", "--terminal"}, "--terminal opens no window: --scale and --fullscreen do not apply"},
      {{"--fullscreen", "--terminal"}, "--terminal opens no window: --scale and --fullscreen do not apply"},
      {{"--julian"}, "--julian applies only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"--terminal", "-J"},
       "--julian applies only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"--columns", "2"},
       "--columns and --color apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"--color=always", "--terminal"},
       "--columns and --color apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"-3", "--terminal"},
       "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply"},
      {{"-y", "--fullscreen"},
       "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply"},
      {{"--terminal", "2024"},
       "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply"},
      {{"11", "2024", "--fullscreen"},
       "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply"},
      {{"--today", "--scale", "2"},
       "printing a month or a year opens nothing: --terminal, --scale and --fullscreen do not apply"},
      // Month names: three letters or more, of one month.
      {{"ju", "2024"}, "'ju' could be june or july: give three letters of a month's name or more"},
      {{"-m", "MA"}, "'MA' could be march or may: give three letters of a month's name or more"},
      {{"j", "2024"}, "'j' could be january, june or july: give three letters of a month's name or more"},
      {{"f", "2024"}, "'f' could be february: give three letters of a month's name or more"},
      {{"marchx", "2024"}, "'marchx' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"-m", "13"}, "'13' is not a month: a whole number from 1 to 12, or a name of three letters or more"},
      {{"-m"}, "-m needs a value"},
      {{"-m", "3", "11", "2024"}, "-m gives the month: give it YEAR alone, not MONTH YEAR"},
      {{"-m", "3", "--today"}, "-m gives the month: --today does not apply"},
      {{"-y", "-m", "3"}, "-y prints a whole year: -m does not apply"},
      // Week numbers are the Gregorian calendar's, of the years shown exactly.
      {{"-w", "-J", "2024"}, "-w numbers the weeks of ISO 8601, which are Gregorian: --julian does not apply"},
      {{"-w", "2024.5"}, "-w numbers the weeks of whole years from -4712 to 41220, not '2024.5'"},
      {{"-w", "41221"}, "-w numbers the weeks of whole years from -4712 to 41220, not '41221'"},
      // A date of Easter is one line of one year.
      {{"-e", "11", "2024"}, "-e prints the date of Easter: give it YEAR alone, not MONTH YEAR"},
      {{"-o", "-y"}, "-o prints the date of Easter, no months: -y does not apply"},
      {{"-e", "-3"}, "-e prints the date of Easter, no months: -3 does not apply"},
      {{"--easter", "-e"}, "-e prints the date of Easter, no months: --easter does not apply"},
      {{"-e", "0"}, "-e gives Easter of the whole years from 1 to 9999, not '0'"},
      {{"-o", "10000"}, "-o gives Easter of the whole years from 1 to 9999, not '10000'"},
      {{"-e", "2024.5"}, "-e gives Easter of the whole years from 1 to 9999, not '2024.5'"},
      // -H is a day of the calendar printed, written YYYY-MM-DD.
      {{"-H", "2023-02-29", "-1"},
       "-H needs a day of the Gregorian calendar written YYYY-MM-DD, from 0001, not '2023-02-29'"},
      {{"-J", "-H", "2024-04-31", "-1"},
       "-H needs a day of the Julian calendar written YYYY-MM-DD, from 0001, not '2024-04-31'"},
      {{"-H", "2024-3-15", "-1"},
       "-H needs a day of the Gregorian calendar written YYYY-MM-DD, from 0001, not '2024-3-15'"},
      {{"-H", "0000-01-01", "-1"},
       "-H needs a day of the Gregorian calendar written YYYY-MM-DD, from 0001, not '0000-01-01'"},
      {{"-H", "2024-13-01", "-e"},
       "-H needs a day of the Gregorian calendar written YYYY-MM-DD, from 0001, not '2024-13-01'"},
      {{"-H"}, "-H needs a value"},
      {{"-w"},
       "-w, --easter and -H apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"-H", "2024-03-15"},
       "-w, --easter and -H apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      {{"--colour"},
       "--columns and --color apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, -1, -3, -A, -B, -e or -o"},
      // After --, everything is an operand.
      {{"--", "--help"}, "'--help' is not a year"},
      // Control characters and broken UTF-8 never reach the terminal raw.
      {{"--x\x1b]0;title\x07"}, "unknown option '--x\\x1b]0;title\\x07'"},
      {{"\x1b[2J"}, "'\\x1b[2J' is not a year"},
      {{"--a\\b"}, "unknown option '--a\\\\b'"},
      {{"--\xc2\x9b"
        "31m"},
       "unknown option '--\\xc2\\x9b31m'"},
      {{"--\xff\x7f"}, "unknown option '--\\xff\\x7f'"},
      {{"--\xc0\xaf"}, "unknown option '--\\xc0\\xaf'"},
      {{"--\xe2\x82"}, "unknown option '--\\xe2\\x82'"},
      {{"--\xed\xa0\x80"}, "unknown option '--\\xed\\xa0\\x80'"},
      {{"--\xc3\xa9t\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\x85"},
       "unknown option '--\xc3\xa9t\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\x85'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(joined(c.arguments));
    EXPECT_EQ(line.error, c.error + std::string(Hint));
    // The comparison above would accept a line feed that an expected text held too; this keeps the
    // table itself to messages of one line.
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

// Appends the text the given number of times; zero or less gives an empty string.
std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// However long an argument, its error stays one readable line: its first 64
// bytes, cut between two characters or escapes, and its whole length.
TEST(CommandLine, ALongArgumentIsCutInItsErrorWithItsLength) {
  struct Case {
    // Owns its text, because it is built at run time and the parser gets only a pointer into it.
    // The pointer stays good while the table lives.
    std::string argument;
    std::string quoted;
  };
  // The first row has 2 + 99999 = 100001 bytes and shows 2 + 62 = 64 of them. In the second,
  // fifteen é reach byte 63 and the sixteenth covers 64 and 65; it is kept whole, so 65 bytes are
  // shown of 33 + 80 = 113. In the third, the first escape byte is the 64th and is shown as four
  // characters, while the second is cut.
  const Case cases[] = {
      {"--" + repeated("a", 99999), "'--" + repeated("a", 62) + "'... (100001 bytes)"},
      // 33 bytes, then an é of two bytes after the other: the 16th ends at byte 65.
      {"--" + repeated("a", 31) + repeated("\xc3\xa9", 40),
       "'--" + repeated("a", 31) + repeated("\xc3\xa9", 16) + "'... (113 bytes)"},
      // An escaped byte counts as the one byte it stands for.
      {"--" + repeated("a", 61) + "\x1b\x1b", "'--" + repeated("a", 61) + "\\x1b'... (65 bytes)"},
      // 64 bytes are shown whole, without an ellipsis.
      {"--" + repeated("a", 62), "'--" + repeated("a", 62) + "'"},
  };
  for (const Case& c : cases) {
    // Labels the row by its length, which differs in each row, and so keeps 100001 bytes and raw
    // escape bytes out of the report.
    SCOPED_TRACE(c.argument.size());
    EXPECT_EQ(parse({c.argument.c_str()}).error, "unknown option " + c.quoted + std::string(Hint));
  }
}

// Asking twice for the same display is accepted; only two different ones conflict. Like the scale,
// the choice of display applies to a window alone, so a terminal session and printing both refuse
// it.
TEST(CommandLine, WaylandOrX11AsksForThatDisplay) {
  EXPECT_EQ(parse({}).options.windowSystem, WindowSystem::Any);
  EXPECT_EQ(parse({"--wayland"}).options.windowSystem, WindowSystem::Wayland);
  EXPECT_EQ(parse({"--x11", "--scale", "2"}).options.windowSystem, WindowSystem::X11);
  EXPECT_EQ(parse({"--x11", "--x11"}).options.windowSystem, WindowSystem::X11);
  const struct {
    std::vector<const char*> arguments;
    std::string error;
  } refused[] = {
      {{"--wayland", "--x11"}, "--wayland and --x11 name two displays: give one"},
      {{"--x11", "--terminal"}, "--terminal opens no window: --wayland and --x11 do not apply"},
      {{"--wayland", "-3"}, "printing a month or a year opens nothing: --wayland and --x11 do not apply"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(parse(c.arguments).error, c.error + std::string(Hint)) << c.arguments.front();
  }
}

// The launcher's choice of the window's program.
TEST(WindowChoice, WaylandWhereItAnswersUnlessTheUserChoosesOrTheBuildHasOneOnly) {
  const struct {
    WindowSystem asked;
    // Whether a Wayland display answers. It decides only for Any in a build that has both
    // programs: a user who asks for Wayland gets "wayland" even when nothing answers.
    bool answers;
    // What the build contains outranks the user's wish: asking for Wayland where only X11 is built
    // gives "window". With neither built the answer is still "window". Rows with {} rely on the
    // defaults meaning that both are built, as they expect now one name and now the other.
    BuiltWindows built;
    std::string_view program;
  } cases[] = {
      {WindowSystem::Any, true, {}, "wayland"},
      {WindowSystem::Any, false, {}, "window"},
      {WindowSystem::X11, true, {}, "window"},
      {WindowSystem::Wayland, false, {}, "wayland"},
      {WindowSystem::Any, true, {.x11 = true, .wayland = false}, "window"},
      {WindowSystem::Wayland, true, {.x11 = true, .wayland = false}, "window"},
      {WindowSystem::X11, false, {.x11 = false, .wayland = true}, "wayland"},
      {WindowSystem::Any, true, {.x11 = false, .wayland = false}, "window"},
  };
  for (const auto& c : cases) {
    // The cast prints the display asked for as a number; the three digits after it are the answer,
    // x11 and wayland, each 0 or 1.
    EXPECT_EQ(windowProgramFor(c.asked, c.answers, c.built), c.program)
        << static_cast<int>(c.asked) << c.answers << c.built.x11 << c.built.wayland;
  }
}

// The same --terminal with --scale 2 is refused when --help is absent. An unknown option or a
// month of 13 is still an error although --help comes first, so reading goes on to the end of the
// line before help is granted.
TEST(CommandLine, HelpAndVersionGoBeforeConflictsButNotBeforeMalformedArguments) {
  EXPECT_EQ(parse({"--terminal", "--scale", "2", "--help"}).error, "");
  EXPECT_EQ(parse({"--julian", "--version"}).error, "");
  EXPECT_NE(parse({"--help", "--bogus"}).error, "");
  EXPECT_NE(parse({"--help", "13", "2024"}).error, "");
}

TEST(CommandLine, HelpNamesEveryOptionAndKeyAndVersionItsName) {
  // The blank after a short option belongs to the search: without it "-w" would be found inside
  // "--wayland" and "-e" inside "--easter", and the check would pass with the option's own entry
  // gone.
  for (const char* option :
       {"--scale N",      "--fullscreen", "--terminal", "-h, --help", "--version", "-J, --julian", "--today",
        "MONTH YEAR",     "-1 ",          "-3 ",        "-A N",       "-B N",      "-y ",          "--columns N",
        "--color[=WHEN]", "-- -3",        "-m MONTH",   "-w ",        "-e ",       "-o ",          "--easter",
        "-H YYYY-MM-DD",  "--colour",     "--wayland",  "--x11"}) {
    EXPECT_NE(helpText().find(option), std::string_view::npos) << option;
  }
  for (const char* keys : {"Ctrl+Insert", "Ctrl+Shift+C", "Shift+Insert", "Ctrl+Shift+V", "Ctrl+Plus", "Ctrl+Minus",
                           "Ctrl+0", "Alt+Enter", "Ctrl+Z", "Ctrl+C", "Escape", "triple click", "Middle button"}) {
    EXPECT_NE(helpText().find(keys), std::string_view::npos) << keys;
  }
  // It fits a terminal of 80 columns.
  std::string_view rest = helpText();
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // Counts bytes, so a character of several bytes in the help text would use up more of the 79
    // than it does columns.
    EXPECT_LE(rest.substr(0, end).size(), 79u) << rest.substr(0, end);
    // Drops the line together with its line feed, so an empty line also moves the loop on. A last
    // line without a line feed takes all that is left, which ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  // Pins the name and the closing line feed but not the number between them, so a new version does
  // not break the test.
  EXPECT_TRUE(versionText().starts_with("perpetual-calendar "));
  EXPECT_TRUE(versionText().ends_with("\n"));
}

// Every day of a range of years, Gregorian date to Julian calendar date,
// against the whole-number day count the tests keep apart from the program.
TEST(TodaysMonth, TheJulianDateIsTheSameDayAsTheGregorianOne) {
  // Steps of 37 keep the run short, about 238 years, and still vary the kind of year: 37 leaves 1
  // when divided by 4, so four samples in a row cover all four places in the leap cycle. The
  // hundreds reached are -4700, -1000 and 2700, none divisible by 400, where the two calendars
  // disagree about 29 February.
  for (std::int64_t year = -4700; year <= 4100; year += 37) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= daysInMonth(year, month, CalendarSystem::Gregorian); ++day) {
        const CalendarDate julian = dateIn({year, month, day}, CalendarSystem::Gregorian, CalendarSystem::Julian);
        // The range is checked before the day count, because a count alone could accept a date
        // that does not exist: 31 April may number the same day as 1 May.
        ASSERT_GE(julian.day, 1);
        ASSERT_LE(julian.day, daysInMonth(julian.year, julian.month, CalendarSystem::Julian));
        // Both dates are turned into a running number of days, each by its own calendar, and the
        // same day must give the same number. Asserting stops at the first mismatch; otherwise one
        // mistake could be reported for some 87,000 days.
        ASSERT_EQ(julianDay(julian.year, julian.month, julian.day, CalendarSystem::Julian),
                  julianDay(year, month, day, CalendarSystem::Gregorian))
            << year << "-" << month << "-" << day;
      }
    }
  }
  // The reform: 15 October 1582 followed 4 October 1582 of the Julian calendar.
  const CalendarDate reform = dateIn({1582, 10, 15}, CalendarSystem::Gregorian, CalendarSystem::Julian);
  // The Julian date is ten days behind here: 15 - 10 = 5, the day after the 4th.
  EXPECT_EQ(reform.year, 1582);
  EXPECT_EQ(reform.month, 10);
  EXPECT_EQ(reform.day, 5);
  // 13 days apart from March 1900 to February 2100: a year's turn.
  const auto same = [](CalendarDate date, CalendarDate expected) {
    return date.year == expected.year && date.month == expected.month && date.day == expected.day;
  };
  // Going back 13 days from 13 January leaves day 0, so the date must borrow from both month and
  // year and becomes 31 December 2024. One day later nothing is borrowed: 14 - 13 = 1 January
  // 2025.
  EXPECT_TRUE(same(dateIn({2025, 1, 13}, CalendarSystem::Gregorian, CalendarSystem::Julian), {2024, 12, 31}));
  EXPECT_TRUE(same(dateIn({2025, 1, 14}, CalendarSystem::Gregorian, CalendarSystem::Julian), {2025, 1, 1}));
  // Leap day of the Julian calendar that the Gregorian one does not have.
  EXPECT_TRUE(same(dateIn({1900, 3, 13}, CalendarSystem::Gregorian, CalendarSystem::Julian), {1900, 2, 29}));
}

}  // namespace
