// SPDX-License-Identifier: MIT
// Whether a compositor answers, against sockets of the test's own in a
// folder that stands for XDG_RUNTIME_DIR.

#include "os/display_socket.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A listening socket at `path`; closing it leaves the file, as a
// compositor that ended may.
int listenAt(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

class DisplaySocket : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/display-socket-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    runtime_ = folder;
    listening_ = listenAt(runtime_ + "/wayland-7");
    ASSERT_GE(listening_, 0);
  }
  void TearDown() override {
    close(listening_);
    fs::remove_all(runtime_);
  }
  std::string runtime_;
  int listening_ = -1;
};

TEST_F(DisplaySocket, AnswersWhereACompositorListens) {
  EXPECT_TRUE(waylandCompositorAnswers("wayland-7", runtime_.c_str()));
  EXPECT_TRUE(waylandCompositorAnswers((runtime_ + "/wayland-7").c_str(), nullptr));
}

TEST_F(DisplaySocket, NoAnswerWithoutACompositorOrAName) {
  EXPECT_FALSE(waylandCompositorAnswers("wayland-8", runtime_.c_str()));  // no such socket
  EXPECT_FALSE(waylandCompositorAnswers(nullptr, runtime_.c_str()));
  EXPECT_FALSE(waylandCompositorAnswers("", runtime_.c_str()));
  EXPECT_FALSE(waylandCompositorAnswers("wayland-7", nullptr));  // a relative name needs the runtime folder
  EXPECT_FALSE(waylandCompositorAnswers("wayland-7", "relative"));
}

TEST_F(DisplaySocket, ASocketLeftByACompositorThatEndedDoesNotAnswer) {
  const int ended = listenAt(runtime_ + "/wayland-9");
  ASSERT_GE(ended, 0);
  close(ended);
  ASSERT_TRUE(fs::exists(runtime_ + "/wayland-9"));
  EXPECT_FALSE(waylandCompositorAnswers("wayland-9", runtime_.c_str()));
}

}  // namespace
