// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "x11/compose_cache.h"

namespace {

TEST(ComposeCache, DirectoryComesFromAnAbsoluteCacheHomeElseFromHome) {
  struct Case {
    const char* xdgCacheHome;
    const char* home;
    const char* expected;
  };
  // A cache home counts only when it is absolute; unset, empty and relative ones fall back to
  // .cache under home. Home must be absolute too: "ann" gives the empty string, just as an unset
  // home does.
  const Case cases[] = {
      {"/var/tmp/cache", "/home/ann", "/var/tmp/cache/perpetual-calendar"},
      {nullptr, "/home/ann", "/home/ann/.cache/perpetual-calendar"},
      {"", "/home/ann", "/home/ann/.cache/perpetual-calendar"},
      {"relative/cache", "/home/ann", "/home/ann/.cache/perpetual-calendar"},  // not absolute: ignored
      {"/var/tmp/cache", nullptr, "/var/tmp/cache/perpetual-calendar"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {nullptr, "ann", ""},
  };
  for (const Case& c : cases) {
    // Unset and empty are printed differently, since both occur as rows.
    EXPECT_EQ(composeCacheDirectory(c.xdgCacheHome, c.home), c.expected)
        << (c.xdgCacheHome ? c.xdgCacheHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
