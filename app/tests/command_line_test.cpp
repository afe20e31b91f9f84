#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CommandLine parse(std::vector<const char*> arguments) { return parseCommandLine(arguments); }

TEST(CommandLine, NoOptionsOpensTheWindowAtItsStartingSize) {
  const CommandLine line = parse({});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.scale, 1);
  EXPECT_FALSE(line.options.fullscreen);
  EXPECT_FALSE(line.options.terminal);
  EXPECT_FALSE(line.options.showHelp);
  EXPECT_FALSE(line.options.showVersion);
}

TEST(CommandLine, ReadsEachOption) {
  const CommandLine line = parse({"--scale", "3", "--fullscreen", "--terminal", "--help", "--version"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.scale, 3);
  EXPECT_TRUE(line.options.fullscreen);
  EXPECT_TRUE(line.options.terminal);
  EXPECT_TRUE(line.options.showHelp);
  EXPECT_TRUE(line.options.showVersion);
  EXPECT_EQ(parse({"--scale=8"}).options.scale, 8);
  EXPECT_TRUE(parse({"-h"}).options.showHelp);
}

TEST(CommandLine, RefusesWhatItDoesNotKnowInOneLine) {
  struct Case {
    std::vector<const char*> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--terminal=yes"}, "unknown option '--terminal=yes'"},
      {{"2024"}, "unknown option '2024'"},
      {{"--scale"}, "--scale needs a value"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 8, not '0'"},
      {{"--scale", "9"}, "--scale needs a whole number from 1 to 8, not '9'"},
      {{"--scale", "x"}, "--scale needs a whole number from 1 to 8, not 'x'"},
      {{"--scale", "2.0"}, "--scale needs a whole number from 1 to 8, not '2.0'"},
      {{"--scale", "-1"}, "--scale needs a whole number from 1 to 8, not '-1'"},
      {{"--scale", ""}, "--scale needs a whole number from 1 to 8, not ''"},
      {{"--scale=", "2"}, "--scale needs a whole number from 1 to 8, not ''"},
      {{"--scale", "99999999999"}, "--scale needs a whole number from 1 to 8, not '99999999999'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.error, c.error) << c.arguments[0];
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionItsName) {
  for (const char* option : {"--scale N", "--fullscreen", "--terminal", "--help", "--version"}) {
    EXPECT_NE(helpText().find(option), std::string_view::npos) << option;
  }
  for (const char* keys : {"Ctrl+Insert", "Ctrl+Shift+C", "Shift+Insert", "Ctrl+Shift+V", "Ctrl+Plus", "Ctrl+Minus",
                           "Ctrl+0", "Alt+Enter"}) {
    EXPECT_NE(helpText().find(keys), std::string_view::npos) << keys;
  }
  EXPECT_TRUE(versionText().starts_with("perpetual-calendar "));
  EXPECT_TRUE(versionText().ends_with("\n"));
}

}  // namespace
