// SPDX-License-Identifier: MIT
#include "window/wayland_socket.h"

#include <gtest/gtest.h>

namespace {

// Gives waylandSocketPath pairs of values as arguments and compares the path it builds, so the
// test depends neither on the environment nor on a socket being there. An empty string is expected
// where the two values name no path.
TEST(WaylandSocket, PathIsAnAbsoluteNameElseTheNameInAnAbsoluteRuntimeDirectory) {
  struct Case {
    const char* waylandDisplay;
    const char* xdgRuntimeDir;
    const char* expected;
  };
  const Case cases[] = {
      {"wayland-0", "/run/user/1000", "/run/user/1000/wayland-0"},
      {"/tmp/compositor", "/run/user/1000", "/tmp/compositor"},
      {"/tmp/compositor", nullptr, "/tmp/compositor"},
      {"wayland-0", nullptr, ""},           // where the library would complain
      {"wayland-0", "", ""},
      {"wayland-0", "run/user/1000", ""},   // not absolute
      {nullptr, "/run/user/1000", ""},      // no session named
      {"", "/run/user/1000", ""},
  };
  for (const Case& c : cases) {
    // Null is written out as (unset), because a null char pointer must not be streamed.
    EXPECT_EQ(waylandSocketPath(c.waylandDisplay, c.xdgRuntimeDir), c.expected)
        << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ", " << (c.xdgRuntimeDir ? c.xdgRuntimeDir : "(unset)");
  }
}

}  // namespace
