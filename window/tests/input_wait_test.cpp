// SPDX-License-Identifier: MIT
// The loop's sleep under a video driver that gives it no descriptor to poll
// (SDL's dummy driver stands for them): the window library's own wait cannot
// see the signals' descriptor, and a signal that comes while the loop sleeps
// must end the sleep all the same, or the program would only stop at the next
// event. A stop signal would also arm the stop's grace, which ends the test
// process: SIGUSR1, read from the same descriptor, stands for it.

#include "window/input_wait.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

#include "posix/stop_signals.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class WaitWithoutDescriptor : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    sigset_t others;
    sigemptyset(&others);
    sigaddset(&others, SIGUSR1);
    signalFd_ = openStopSignalFd(others);
    ASSERT_GE(signalFd_, 0);
    // What the window's making queued: the wait must have nothing to return for.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
  }

  void TearDown() override {
    if (timer_ != nullptr) timer_delete(timer_);
    if (signalFd_ >= 0) {
      while (takeSignal(signalFd_) != 0) {
      }
      close(signalFd_);
    }
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Sends SIGUSR1 to the process this long from now, as another process would.
  void sendSignalIn(milliseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGUSR1;
    ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer_), 0);
    itimerspec when{};
    when.it_value.tv_nsec = static_cast<long>(std::chrono::nanoseconds(delay).count());
    ASSERT_EQ(timer_settime(timer_, 0, &when, nullptr), 0);
  }

  SDL_Window* window_ = nullptr;
  int signalFd_ = -1;
  timer_t timer_ = nullptr;
};

// Without a limit the wait would otherwise last until the next event, which
// at a waiting question never comes: the test would hang. The bound leaves a
// busy machine room; the slice itself is a tenth of a second.
TEST_F(WaitWithoutDescriptor, ASignalDuringASleepWithoutLimitIsTakenWithinASecond) {
  sendSignalIn(milliseconds(150));
  InputWait wait(window_, signalFd_);
  const auto start = steady_clock::now();
  int signal = 0;
  while (signal == 0 && steady_clock::now() - start < std::chrono::seconds(5)) {
    wait.wait(-1);
    signal = takeSignal(signalFd_);
  }
  EXPECT_EQ(signal, SIGUSR1);
  EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
}

// With nothing to take the wait does not return at once, or the loop would
// spin: it lasts its slice, or the shorter timeout.
TEST_F(WaitWithoutDescriptor, WithNothingToTakeTheWaitLastsItsSliceOrTheTimeout) {
  InputWait wait(window_, signalFd_);
  for (const int timeout : {-1, 60}) {
    const auto start = steady_clock::now();
    wait.wait(timeout);
    EXPECT_GE(steady_clock::now() - start, milliseconds(50)) << "timeout " << timeout;
  }
}

}  // namespace
