// SPDX-License-Identifier: MIT
// Stop signals as the front ends' loops see them, and the grace that ends a
// process whose loop does not get to a stop. Each case runs in a child
// process of its own: a stop arms the grace, which ends the process it came
// to.

#include "os/stop_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "os/stop_grace.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The status a child ends with when every check in it held; the grace's
// own status is 0.
constexpr int ChecksHeld = 42;

// Runs `body` in a child process; its return value is the child's exit
// status.
pid_t startChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

// The child's exit status, or -1 when it did not exit by itself within
// `bound` (it is killed then) or ended by a signal.
int exitStatusWithin(pid_t child, milliseconds bound) {
  const auto deadline = steady_clock::now() + bound;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    usleep(1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool readable(int fd) {
  pollfd watched{fd, POLLIN, 0};
  return poll(&watched, 1, 0) == 1;
}

sigset_t windowChanges() {
  sigset_t others;
  sigemptyset(&others);
  sigaddset(&others, SIGWINCH);
  return others;
}

// Blocks for good in a call that a handled signal does not end (it is
// restarted), as a library waiting for another program does.
[[noreturn]] void stuckForGood() {
  int never[2];
  if (pipe(never) == 0) {
    char byte = 0;
    for (;;) [[maybe_unused]] const ssize_t got = read(never[0], &byte, 1);
  }
  for (;;) pause();
}

// Fills the terminal until it takes no more, through a description of its
// own (the registered one stays blocking). The kernel moves what was written
// on to the reading side's buffer a little later, which makes room again:
// the terminal is full once it has taken nothing for a while.
void fillForGood(int terminal) {
  const int full = open(ttyname(terminal), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  const std::string block(4096, 'f');
  for (int refusals = 0; refusals < 5;) {
    if (write(full, block.data(), block.size()) > 0) {
      refusals = 0;
    } else {
      ++refusals;
      usleep(10'000);
    }
  }
  close(full);
}

TEST(StopSignals, AStopWakesTheDescriptorAndIsTakenBeforeOtherSignals) {
  const pid_t child = startChild([] {
    const int fd = openStopSignalFd(windowChanges());
    if (fd < 0 || readable(fd) || stopSignalCame() || takeSignal(fd) != 0) return 1;
    raise(SIGWINCH);
    raise(SIGHUP);
    if (!readable(fd) || !stopSignalCame()) return 2;
    if (takeSignal(fd) != SIGHUP) return 3;
    if (takeSignal(fd) != SIGWINCH) return 4;
    if (takeSignal(fd) != 0 || readable(fd)) return 5;
    return ChecksHeld;  // before the grace ends the child with 0
  });
  EXPECT_EQ(exitStatusWithin(child, milliseconds(5000)), ChecksHeld);
}

// The terminal stands for one whose loop is stuck: the grace gives it back
// as registered and ends the process with status 0, for each stop signal.
TEST(StopGrace, EndsAStuckProcessWithStatus0AndGivesTheTerminalBack) {
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(stop);
    int master = -1, terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    termios shellModes{};
    ASSERT_EQ(tcgetattr(terminal, &shellModes), 0);
    ASSERT_NE(shellModes.c_lflag & ECHO, 0u);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = startChild([&] {
      if (openStopSignalFd(windowChanges()) < 0) return 1;
      keepTerminalRestore(terminal, "\x1b[?1049l", shellModes);
      termios raw = shellModes;
      cfmakeraw(&raw);
      tcsetattr(terminal, TCSANOW, &raw);
      [[maybe_unused]] const ssize_t told = write(ready[1], "r", 1);
      stuckForGood();
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    termios during{};
    ASSERT_EQ(tcgetattr(terminal, &during), 0);
    EXPECT_EQ(during.c_lflag & ECHO, 0u) << "the child did not take the terminal over";

    const auto sent = steady_clock::now();
    kill(child, stop);
    // Generous for a busy machine: the grace itself is 50 ms.
    EXPECT_EQ(exitStatusWithin(child, milliseconds(1000)), 0);
    EXPECT_LT(steady_clock::now() - sent, milliseconds(1000));

    char written[64] = {};
    pollfd output{master, POLLIN, 0};
    const ssize_t got = poll(&output, 1, 1000) == 1 ? read(master, written, sizeof written) : 0;
    EXPECT_EQ(std::string(written, got > 0 ? static_cast<std::size_t>(got) : 0), "\x1b[?1049l");
    termios after{};
    ASSERT_EQ(tcgetattr(terminal, &after), 0);
    EXPECT_EQ(after.c_lflag, shellModes.c_lflag);
    EXPECT_EQ(after.c_iflag, shellModes.c_iflag);
    for (const int fd : {master, terminal, ready[0], ready[1]}) close(fd);
  }
}

// A terminal that reads nothing (its program frozen) cannot hold the end
// back, nor lose the restore: once the restore's wait has run out, the
// output it has not read is thrown away and the restore written in its
// place, to be read whenever the terminal reads again.
TEST(StopGrace, AFullTerminalDoesNotHoldTheEndBackNorLoseTheRestore) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  termios modes{};
  ASSERT_EQ(tcgetattr(terminal, &modes), 0);
  cfmakeraw(&modes);
  ASSERT_EQ(tcsetattr(terminal, TCSANOW, &modes), 0);
  const std::string restore = "\x18\x1b[0m\x1b[?25h\x1b[?2004l\x1b[?1049l" + std::string(512, 'x');
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = startChild([&] {
    if (openStopSignalFd(windowChanges()) < 0) return 1;
    keepTerminalRestore(terminal, restore, modes);
    fillForGood(terminal);
    [[maybe_unused]] const ssize_t told = write(ready[1], "r", 1);
    stuckForGood();
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const auto sent = steady_clock::now();
  kill(child, SIGTERM);
  EXPECT_EQ(exitStatusWithin(child, milliseconds(2000)), 0);
  std::printf("the end with a full terminal took %.1f ms\n",
              std::chrono::duration<double, std::milli>(steady_clock::now() - sent).count());

  // The terminal reads again: the restore comes last, whole.
  std::string output;
  char piece[4096];
  for (pollfd readable{master, POLLIN, 0}; poll(&readable, 1, 100) == 1;) {
    const ssize_t got = read(master, piece, sizeof piece);
    if (got <= 0) break;
    output.append(piece, static_cast<std::size_t>(got));
  }
  ASSERT_GE(output.size(), restore.size());
  EXPECT_EQ(output.substr(output.size() - restore.size()), restore);
  for (const int fd : {master, terminal, ready[0], ready[1]}) close(fd);
}

}  // namespace
