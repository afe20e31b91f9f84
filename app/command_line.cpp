#include "app/command_line.h"

#include <charconv>

namespace {

// A whole number from 1 to LargestScale, written plainly: "2", not "+2",
// "2.0" or "02x".
bool readScale(std::string_view text, int& scale) {
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return false;
  if (value < 1 || value > LargestScale) return false;
  scale = value;
  return true;
}

std::string badScale(std::string_view value) {
  return "--scale needs a whole number from 1 to " + std::to_string(LargestScale) + ", not '" + std::string(value) +
         "'";
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.options.showHelp = true;
    } else if (argument == "--version") {
      line.options.showVersion = true;
    } else if (argument == "--fullscreen") {
      line.options.fullscreen = true;
    } else if (argument == "--terminal") {
      line.options.terminal = true;
    } else if (argument == "--scale" || argument.starts_with("--scale=")) {
      std::string_view value;
      if (argument != "--scale") {
        value = argument.substr(8);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        line.error = "--scale needs a value";
        return line;
      }
      if (!readScale(value, line.options.scale)) {
        line.error = badScale(value);
        return line;
      }
    } else {
      line.error = "unknown option '" + std::string(argument) + "'";
      return line;
    }
  }
  return line;
}

std::string_view usageText() {
  return "usage: perpetual-calendar [--scale N] [--fullscreen] [--terminal] [--help] [--version]\n";
}

std::string_view helpText() {
  return "usage: perpetual-calendar [OPTION]...\n"
         "An interactive perpetual calendar on an 80x25 text screen.\n"
         "\n"
         "Options:\n"
         "  --scale N                   open the window N times 640x400 (N from 1 to 8)\n"
         "  --fullscreen                open the window fullscreen\n"
         "  --terminal                  run in this terminal instead of a window (80x25 or larger)\n"
         "  --help                      show this help and exit\n"
         "  --version                   show the name and version and exit\n"
         "\n"
         "Keys:\n"
         "  Enter                       answer the question\n"
         "  Backspace                   remove the last character of the answer\n"
         "  N / P / D                   after a month: next, previous, a different month\n"
         "  Ctrl+Insert, Ctrl+Shift+C   copy the screen's text to the clipboard\n"
         "  Shift+Insert, Ctrl+Shift+V  type the clipboard's text in\n"
         "  Ctrl+Plus / Ctrl+Minus      make the window a whole scale larger or smaller\n"
         "  Ctrl+0                      give the window its starting size\n"
         "  Alt+Enter                   fullscreen on or off (Escape does not leave it)\n"
         "  Alt+F4, Ctrl+Break          end the program\n"
         "  Ctrl+C                      in the terminal: end the program\n"
         "\n"
         "Exit status: 0 on every end, 1 when no window or terminal can be used\n"
         "or the display reports an error, 2 for a bad option.\n";
}

std::string_view versionText() { return "perpetual-calendar " CALENDAR_VERSION "\n"; }
