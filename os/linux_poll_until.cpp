// SPDX-License-Identifier: MIT
#include "os/poll_until.h"

#include <signal.h>

#include <algorithm>

// Turns the deadline into the time left and sleeps in ppoll, where a null timeout waits without
// limit.
int pollUntil(std::span<pollfd> watched, std::optional<std::chrono::steady_clock::time_point> due) {
  timespec timeout{};
  timespec* until = nullptr;
  if (due) {
    using Clock = std::chrono::steady_clock;
    // A deadline already past becomes zero, since ppoll refuses a negative timeout instead of
    // returning at once.
    const auto left = std::max(*due - Clock::now(), Clock::duration::zero());
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timeout.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    timeout.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
    until = &timeout;
  }
  return ppoll(watched.data(), watched.size(), until, nullptr);
}
