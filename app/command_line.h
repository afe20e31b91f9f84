// SPDX-License-Identifier: MIT
#pragma once
// What the program is asked to do by its command line. Knows no platform, so
// that every option is checked before anything is opened.
//
//   perpetual-calendar [--scale N] [--fullscreen] [--terminal]
//   perpetual-calendar [--julian | -J] MONTH YEAR | YEAR | --today
//
// With no MONTH or YEAR the calendar runs interactively; with them it prints
// and exits. `--` ends the options, so that a year such as -44 may also be
// written after it (a number that begins with a minus is read as a year
// anyway, since no option looks like one).

#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_request.h"

// What is printed instead of running the calendar.
enum class PrintedSpan { Nothing, Month, Year, Today };

struct PrintRequest {
  PrintedSpan span = PrintedSpan::Nothing;
  int month = 1;      // 1 to 12, for Month
  float year = 0.0f;  // for Month and Year, read as the year question reads it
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

// `arguments` without the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// Every option and key combination, one line each, for --help.
std::string_view helpText();

// The program's name and version, one line, for --version.
std::string_view versionText();
