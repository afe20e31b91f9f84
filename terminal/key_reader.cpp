// SPDX-License-Identifier: MIT
#include "terminal/key_reader.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "terminal/terminal_session.h"

std::vector<KeySequence> keySequencesOfTerminal() {
  // The codes past KEY_MAX are the terminal's extended keys (Ctrl+Left and
  // the like), numbered from there on as its description names them.
  constexpr int LastCode = KEY_MAX + 1024;
  std::vector<KeySequence> sequences;
  for (int code = KEY_MIN; code <= LastCode; ++code) {
    for (int count = 0;; ++count) {
      char* bytes = keybound(code, count);
      if (bytes == nullptr) break;
      sequences.push_back(KeySequence{bytes, code});
      std::free(bytes);
    }
  }
  // The marks around a bracketed paste, where the terminal is asked for them.
  if (bracketedPaste()) {
    sequences.push_back(KeySequence{terminalCapability("PS"), PasteBeginsCode});
    sequences.push_back(KeySequence{terminalCapability("PE"), PasteEndsCode});
  }
  return sequences;
}

KeyReader::KeyReader(std::vector<KeySequence> sequences) : decoder_(std::move(sequences)) {
  reads_.reserve(SliceBytes);
  inputs_.reserve(SliceBytes);
}

std::optional<std::span<const TerminalInput>> KeyReader::readSlice(int fd, Clock::time_point now) {
  std::array<char, SliceBytes> bytes;
  const ssize_t count = read(fd, bytes.data(), bytes.size());
  if (count == 0) return std::nullopt;
  if (count < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return std::span<const TerminalInput>{};
    return std::nullopt;
  }
  decoder_.decode(std::span<const char>(bytes.data(), static_cast<std::size_t>(count)), reads_);
  heldSince_ = now;  // the delay runs from the last byte that came
  return translateReads();
}

int KeyReader::msUntilHeldDue(Clock::time_point now) const {
  const int wait = decoder_.waitMilliseconds();
  if (wait < 0) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(heldSince_ + std::chrono::milliseconds(wait) - now);
  return static_cast<int>(std::max<decltype(left.count())>(left.count(), 0));
}

std::span<const TerminalInput> KeyReader::releaseHeldIfDue(Clock::time_point now) {
  if (msUntilHeldDue(now) != 0) return {};
  decoder_.release(reads_);
  return translateReads();
}

// Once nothing is held, an Escape that the translator keeps back, in case it
// begins Alt+key, is a key of its own: the bytes after it would have been held.
std::span<const TerminalInput> KeyReader::translateReads() {
  inputs_.clear();
  const auto add = [this](const TerminalInput& input) {
    if (input.count > 0 || input.stopRequested || input.suspendRequested || input.resized) inputs_.push_back(input);
  };
  for (const TerminalRead read : reads_) add(translator_.translate(read));
  reads_.clear();
  if (!decoder_.holding()) add(translator_.endOfInput());
  return inputs_;
}
