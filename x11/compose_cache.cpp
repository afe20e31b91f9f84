// SPDX-License-Identifier: MIT
#include "x11/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Picks a per-user cache directory, makes it and names it in XCOMPOSECACHE, where Xlib looks when
// it loads its compose table; it therefore has to run before that. A value already set is kept,
// and root or a process with differing real and effective users gets none.
bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

bool makeDirectory(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

}  // namespace

std::string composeCacheDirectory(const char* xdgCacheHome, const char* home) {
  std::string cache;
  if (isAbsolute(xdgCacheHome)) {
    cache = xdgCacheHome;
  } else if (isAbsolute(home)) {
    // With XDG_CACHE_HOME unset or relative and a HOME of /home/a, the result is
    // /home/a/.cache/perpetual-calendar.
    cache = std::string(home) + "/.cache";
  } else {
    return {};
  }
  return cache + "/perpetual-calendar";
}

void keepComposeCache() {
  if (std::getenv("XCOMPOSECACHE") != nullptr || geteuid() == 0 || geteuid() != getuid()) return;
  const std::string directory = composeCacheDirectory(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  if (directory.empty()) return;
  // The cache directory itself may not exist yet either.
  if (!makeDirectory(directory.substr(0, directory.rfind('/'))) || !makeDirectory(directory)) return;
  setenv("XCOMPOSECACHE", directory.c_str(), 0);
}
