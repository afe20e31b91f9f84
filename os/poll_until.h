// SPDX-License-Identifier: MIT
#pragma once
// A loop's one sleep: on its descriptors until one of them has something or
// its next deadline comes, to the nanosecond, so that a deadline met by the
// sleep is due when the loop wakes (host/calendar_host.h). The windows'
// loops sleep here.

#include <poll.h>

#include <chrono>
#include <optional>
#include <span>

// Sleeps until one of `watched` has what it waits for (its revents set),
// a signal with a handler comes, or `due` on the steady clock has come
// (at once where it has passed); without `due`, for as long as it takes.
// poll's result: how many have something, 0 when the time ran out, -1 for
// a signal.
int pollUntil(std::span<pollfd> watched, std::optional<std::chrono::steady_clock::time_point> due);
