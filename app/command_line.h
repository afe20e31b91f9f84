// SPDX-License-Identifier: MIT
#pragma once
// What the program is asked to do by its command line. Knows no platform, so
// that every option is checked before anything is opened.
//
//   perpetual-calendar [--scale N] [--fullscreen] [--wayland | --x11] [--terminal]
//   perpetual-calendar [-J] [-w] [-1 | -3] [-A N] [-B N] [--today] [MONTH YEAR]
//   perpetual-calendar [-J] [-w] [-1 | -3] [-A N] [-B N] -m MONTH [YEAR]
//   perpetual-calendar [-J] [-w] [-y] [YEAR]
//   perpetual-calendar [-J] -e | -o [YEAR]
//
// (with --columns N, --color[=WHEN] (or --colour), --easter and -H DATE for
// every form of printing months, -H for -e and -o too). With no
// MONTH, YEAR or option of printing the calendar runs interactively;
// otherwise it prints and exits. The options of months around a month and of
// a year are those of cal, and so is a year alone printing its twelve months.
// `--` ends the options, so that any year may be written after it; before
// it, -1 and -3 are the options of cal, other numbers that begin with a minus
// (-44, -.5) are years, and a number that could be both (-13, -31) is refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/calendar_dates.h"
#include "calendar/calendar_request.h"

// What is printed instead of running the calendar: a month with the months
// before and after it, the twelve months of a year, or the date of Easter
// Sunday of a year.
enum class PrintedSpan { Nothing, Months, Year, EasterDate };

// When today's day is shown in reverse video: auto on a terminal that can
// show it, unless NO_COLOR asks for none.
enum class ColorChoice { Auto, Always, Never };

struct PrintRequest {
  PrintedSpan span = PrintedSpan::Nothing;
  bool today = false;     // the month or the year is today's: none was given
  bool thisYear = false;  // the year alone is today's: -m gave the month
  int month = 1;          // 1 to 12, for Months
  float year = 0.0f;      // read as the year question reads it
  int monthsBefore = 0;   // for Months
  int monthsAfter = 0;
  int columns = 3;  // months side by side
  ColorChoice color = ColorChoice::Auto;
  CalendarSystem system = CalendarSystem::Gregorian;
  bool weekNumbers = false;  // -w: ISO weeks beside the week rows
  bool markEaster = false;   // --easter: Easter Sunday marked as today is
  // For EasterDate: the rule, Julian for -o and with --julian; the date is
  // printed in `system`.
  CalendarSystem computus = CalendarSystem::Gregorian;
  std::optional<CalendarDate> chosenToday;  // -H, a date of `system`
};

// Where the window opens: on the Wayland compositor that answers, else on
// the X server (Any), or on the one asked for.
enum class WindowSystem { Any, X11, Wayland };

struct ProgramOptions {
  int scale = 1;  // the window's size as a whole multiple of 640x400
  bool fullscreen = false;
  WindowSystem windowSystem = WindowSystem::Any;  // --x11, --wayland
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
// -w numbers the weeks of whole years whose months the screen shows exactly.
inline constexpr float FirstWeekNumberedYear = -4712.0f;
inline constexpr float LastWeekNumberedYear = 41220.0f;

// `arguments` without the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// Every option and key combination, one line each, for --help.
std::string_view helpText();

// The program's name and version, one line, for --version.
std::string_view versionText();
