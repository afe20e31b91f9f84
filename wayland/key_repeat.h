// SPDX-License-Identifier: MIT
#pragma once
// Key repeat, which Wayland leaves to each client: the compositor announces
// a rate (repeats a second; 0: keys do not repeat) and a delay (milliseconds
// before the first repeat), and the program repeats the last key pressed,
// where its keymap says that it repeats, until it is released, another key
// is pressed, or the keyboard leaves the surface. The loop sleeps until
// nextDue() and takes what is due. A loop woken late repeats once, not a
// burst of every repeat it missed, as a key held on a busy machine does.
// Pure: times are given.

#include <chrono>
#include <cstdint>
#include <optional>

class KeyRepeat {
 public:
  using Clock = std::chrono::steady_clock;

  // As announced; a rate of 0 or below stops any repeat.
  void setRate(int repeatsPerSecond, int delayMilliseconds);
  // `key` went down at `now`; `repeats` as its keymap says.
  void pressed(std::uint32_t key, bool repeats, Clock::time_point now);
  // `key` went up: it stops repeating if it was the one.
  void released(std::uint32_t key);
  // The keyboard left, or its keymap changed.
  void stop() { repeating_ = false; }

  // When the next repeat is due; nothing while no key repeats.
  std::optional<Clock::time_point> nextDue() const;
  // The key that repeats now, when its repeat is due at `now`; the next one
  // is then an interval later (or an interval from now, when the loop woke
  // so late that it has passed).
  std::optional<std::uint32_t> take(Clock::time_point now);

 private:
  int rate_ = 25;  // wl_keyboard's announcement comes after the keymap; until then X's defaults
  int delay_ = 600;
  bool repeating_ = false;
  std::uint32_t key_ = 0;
  Clock::time_point next_{};
};
