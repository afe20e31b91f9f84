// SPDX-License-Identifier: MIT
#include "os/display_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

// Builds the socket's path from the two values, then tries one connection and closes it; failure
// at any step counts as no compositor.
bool waylandCompositorAnswers(const char* waylandDisplay, const char* runtimeDirectory) {
  if (waylandDisplay == nullptr || *waylandDisplay == '\0') return false;
  std::string path = waylandDisplay;
  if (path.front() != '/') {
    if (runtimeDirectory == nullptr || *runtimeDirectory != '/') return false;
    path = std::string(runtimeDirectory) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The terminating null is copied too, so a path that fills sun_path exactly is refused: of 108
  // bytes, 107 can be used.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}
