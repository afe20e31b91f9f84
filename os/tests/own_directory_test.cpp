// SPDX-License-Identifier: MIT
// The program's own directory with and without the system's link to its
// executable: a folder of the test's own holds a program, reached through a
// link in another folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "os/linux_own_directory.h"

namespace {

namespace fs = std::filesystem;

class OwnDirectory : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/own-directory-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    root_ = fs::canonical(folder);
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "links");
    std::ofstream(root_ / "bin" / "calendar") << "#!/bin/sh\n";
    fs::permissions(root_ / "bin" / "calendar", fs::perms::owner_all);
    fs::create_symlink(root_ / "bin" / "calendar", root_ / "links" / "calendar");
    std::ofstream(root_ / "links" / "not-executable") << "";
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  fs::path root_;
  fs::path previous_;
};

TEST_F(OwnDirectory, TheSystemsLinkComesFirst) {
  const std::string link = (root_ / "links" / "calendar").string();
  EXPECT_EQ(ownDirectoryFromLink(link.c_str(), "elsewhere/calendar", nullptr), (root_ / "bin").string() + "/");
}

// Without the link the answer is still absolute, whatever the working
// directory and however the program was named.
TEST_F(OwnDirectory, WithoutTheSystemsLinkTheProgramIsFoundAsTheShellFoundIt) {
  const std::string bin = (root_ / "bin").string() + "/";
  const std::string links = (root_ / "links").string();
  struct Case {
    const char* argumentZero;
    std::string searchPath;
    std::string directory;
  };
  const Case cases[] = {
      {"links/calendar", "", bin},       // relative to the working directory
      {"./bin/calendar", "/none", bin},  // PATH is not looked at
      {"calendar", "/none:" + links, bin},
      {"calendar", "/none:", ""},  // an empty entry is the working directory, which holds no program
      {"not-executable", links, ""},
      {"calendar", "/none", ""},
      {"missing/calendar", links, ""},
      {"", links, ""},
      {nullptr, links, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argumentZero != nullptr ? c.argumentZero : "(null)");
    EXPECT_EQ(ownDirectoryFromLink("/nonexistent/exe", c.argumentZero, c.searchPath.c_str()), c.directory)
        << c.searchPath;
  }
  EXPECT_EQ(ownDirectoryFromLink("/nonexistent/exe", "calendar", nullptr), "");
}

}  // namespace
