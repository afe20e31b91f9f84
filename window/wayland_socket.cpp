// SPDX-License-Identifier: MIT
#include "window/wayland_socket.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

// Builds the path of a Wayland socket from two environment values and checks whether a socket lies
// there. A value in WAYLAND_SOCKET settles the question before any path is built. Nothing
// connects, so a socket file that no compositor serves any more still counts.
bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string waylandSocketPath(const char* waylandDisplay, const char* xdgRuntimeDir) {
  if (waylandDisplay == nullptr || *waylandDisplay == '\0') return {};
  if (isAbsolute(waylandDisplay)) return waylandDisplay;
  // Reached only for a relative name, so an absolute one needs no runtime directory.
  if (!isAbsolute(xdgRuntimeDir)) return {};
  return std::string(xdgRuntimeDir) + "/" + waylandDisplay;
}

bool waylandCompositorNamed() {
  if (const char* handedOver = std::getenv("WAYLAND_SOCKET"); handedOver != nullptr && *handedOver != '\0') {
    return true;
  }
  const std::string path = waylandSocketPath(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
  struct stat status {};
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}
