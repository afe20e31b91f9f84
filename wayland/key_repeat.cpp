// SPDX-License-Identifier: MIT
#include "wayland/key_repeat.h"

// Holds one repeating key and its next due time. repeating_ is true only while rate_ is above 0,
// so take() cannot divide by zero.
void KeyRepeat::setRate(int repeatsPerSecond, int delayMilliseconds) {
  rate_ = repeatsPerSecond;
  delay_ = delayMilliseconds < 0 ? 0 : delayMilliseconds;
  if (rate_ <= 0) repeating_ = false;
}

void KeyRepeat::pressed(std::uint32_t key, bool repeats, Clock::time_point now) {
  repeating_ = repeats && rate_ > 0;
  key_ = key;
  next_ = now + std::chrono::milliseconds(delay_);
}

void KeyRepeat::released(std::uint32_t key) {
  if (key == key_) repeating_ = false;
}

std::optional<KeyRepeat::Clock::time_point> KeyRepeat::nextDue() const {
  if (!repeating_) return std::nullopt;
  return next_;
}

std::optional<std::uint32_t> KeyRepeat::take(Clock::time_point now) {
  if (!repeating_ || now < next_) return std::nullopt;
  const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate_;
  next_ += interval;
  // At 25 a second, a repeat due at 600 ms and taken at 610 is followed at 640; taken at 700, at
  // 740.
  if (next_ <= now) next_ = now + interval;
  return key_;
}
