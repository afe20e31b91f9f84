// SPDX-License-Identifier: MIT
// The own folder on Linux: /proc/self/exe, else argv[0] and PATH looked up
// with realpath and access.
#include "os/linux_own_directory.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "os/own_directory.h"

namespace {

// The directory of this file, links resolved; empty when there is no such file.
std::string directoryOf(const char* file) {
  char resolved[PATH_MAX];
  if (realpath(file, resolved) == nullptr) return {};
  const std::string path(resolved);
  return path.substr(0, path.rfind('/') + 1);
}

// The first directory of PATH that holds an executable named `name`, as the
// shell looks it up; an empty entry is the working directory.
std::string directoryOnPath(std::string_view name, std::string_view searchPath) {
  for (;;) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view entry = searchPath.substr(0, colon);
    const std::string candidate = (entry.empty() ? std::string(".") : std::string(entry)) + "/" + std::string(name);
    if (access(candidate.c_str(), X_OK) == 0) return directoryOf(candidate.c_str());
    if (colon == std::string_view::npos) return {};
    searchPath.remove_prefix(colon + 1);
  }
}

}  // namespace

std::string ownDirectoryFromLink(const char* executableLink, const char* argumentZero, const char* searchPath) {
  char path[PATH_MAX];
  const ssize_t length = readlink(executableLink, path, sizeof path - 1);
  if (length > 0) {
    const std::string executable(path, static_cast<std::size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
  }
  if (argumentZero == nullptr || *argumentZero == '\0') return {};
  if (std::strchr(argumentZero, '/') != nullptr) return directoryOf(argumentZero);
  if (searchPath == nullptr) return {};
  return directoryOnPath(argumentZero, searchPath);
}

std::string ownDirectory(const char* argumentZero, const char* searchPath) {
  return ownDirectoryFromLink("/proc/self/exe", argumentZero, searchPath);
}
