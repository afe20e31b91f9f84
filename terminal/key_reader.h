// SPDX-License-Identifier: MIT
#pragma once
// Reading the keys that wait on the terminal: the bytes read from its
// descriptor in slices of a bounded size, decoded and translated into the
// calendar's keys. Between two slices the loop comes back to look at the
// signals and the stop, so that a paste of any length, or any burst of input,
// holds nothing off for longer than one slice takes. A slice costs one read()
// and a few operations per byte.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "terminal/input_decoder.h"
#include "terminal/terminal_keys.h"

// The sequences of the keys that the terminal of the current curses screen
// sends in keypad mode, as its description (terminfo) gives them, and the
// marks it puts around a bracketed paste.
std::vector<KeySequence> keySequencesOfTerminal();

class KeyReader {
 public:
  using Clock = std::chrono::steady_clock;

  // The most bytes one slice takes: what a terminal's line discipline holds.
  static constexpr std::size_t SliceBytes = 4096;

  explicit KeyReader(std::vector<KeySequence> sequences);

  // Reads one slice from `fd`, which poll() found readable, and returns what
  // it gave, valid until the next call; nothing when the terminal is gone
  // (end of file, or an error other than an interrupted or empty read).
  std::optional<std::span<const TerminalInput>> readSlice(int fd, Clock::time_point now = Clock::now());
  // How long poll() may sleep before held bytes are due to be released, or
  // a paste to be ended, in milliseconds; -1 when nothing waits.
  int msUntilHeldDue(Clock::time_point now = Clock::now()) const;
  // Releases the held bytes once the escape delay after them has passed,
  // or ends a paste once nothing came for the quiet gap
  // (TerminalInputDecoder::waitMilliseconds), and returns what that gave,
  // valid until the next call.
  std::span<const TerminalInput> releaseHeldIfDue(Clock::time_point now = Clock::now());

 private:
  std::span<const TerminalInput> translateReads();

  TerminalInputDecoder decoder_;
  TerminalKeyTranslator translator_;
  Clock::time_point heldSince_{};
  std::vector<TerminalRead> reads_;    // of the slice, decoded
  std::vector<TerminalInput> inputs_;  // of the slice, translated
};
