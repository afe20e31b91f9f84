#pragma once
// What the program is asked to do by its command line. Knows no platform, so
// that every option is checked before anything is opened.

#include <span>
#include <string>
#include <string_view>

struct ProgramOptions {
  int scale = 1;  // the window's size as a whole multiple of 640x400
  bool fullscreen = false;
  bool terminal = false;  // run in the terminal instead of a window
  bool showHelp = false;
  bool showVersion = false;
};

// The options, or `error` saying in one line what is wrong with them.
struct CommandLine {
  ProgramOptions options;
  std::string error;
};

inline constexpr int LargestScale = 8;

// `arguments` without the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// The synopsis printed after an error.
std::string_view usageText();

// Every option and key combination, one line each, for --help.
std::string_view helpText();

// The program's name and version, one line, for --version.
std::string_view versionText();
