// SPDX-License-Identifier: MIT
#pragma once
// What the program is asked to do by its command line. Knows no platform, so
// that every option is checked before anything is opened.
//
//   perpetual-calendar [--scale N] [--fullscreen] [--terminal]
//   perpetual-calendar [-J] [-1 | -3] [-A N] [-B N] [--today] [MONTH YEAR]
//   perpetual-calendar [-J] [-y] [YEAR]
//
// (with --columns N and --color[=WHEN] for every form of printing). With no
// MONTH, YEAR or option of printing the calendar runs interactively;
// otherwise it prints and exits. The options of months around a month and of
// a year are those of cal, and so is a year alone printing its twelve months.
// `--` ends the options, so that any year may be written after it; before
// it, -1 and -3 are the options of cal, other numbers that begin with a minus
// (-44, -.5) are years, and a number that could be both (-13, -31) is refused.

#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_request.h"

// What is printed instead of running the calendar: a month with the months
// before and after it, or the twelve months of a year.
enum class PrintedSpan { Nothing, Months, Year };

// When today's day is shown in reverse video: auto on a terminal that can
// show it, unless NO_COLOR asks for none.
enum class ColorChoice { Auto, Always, Never };

struct PrintRequest {
  PrintedSpan span = PrintedSpan::Nothing;
  bool today = false;    // the month or the year is today's: none was given
  int month = 1;         // 1 to 12, for Months
  float year = 0.0f;     // read as the year question reads it
  int monthsBefore = 0;  // for Months
  int monthsAfter = 0;
  int columns = 3;  // months side by side
  ColorChoice color = ColorChoice::Auto;
  CalendarSystem system = CalendarSystem::Gregorian;
};

struct ProgramOptions {
  int scale = 1;  // the window's size as a whole multiple of 640x400
  bool fullscreen = false;
  bool terminal = false;  // run in the terminal instead of a window
  bool showHelp = false;
  bool showVersion = false;
  PrintRequest print;
};

// The options, or `error` saying in one line what is wrong with them; the
// line ends with a hint to --help. Arguments quoted in it have their control
// characters escaped, so that nothing typed reaches the terminal raw.
struct CommandLine {
  ProgramOptions options;
  std::string error;
};

inline constexpr int LargestScale = 8;
inline constexpr int LargestColumns = 4;
inline constexpr int LargestMonthCount = 1200;  // for -A and -B: a hundred years

// `arguments` without the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// Every option and key combination, one line each, for --help.
std::string_view helpText();

// The program's name and version, one line, for --version.
std::string_view versionText();
