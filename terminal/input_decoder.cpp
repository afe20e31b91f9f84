// SPDX-License-Identifier: MIT
#include "terminal/input_decoder.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "screen/unicode_text.h"

TerminalInputDecoder::TerminalInputDecoder(std::vector<KeySequence> sequences) : sequences_(std::move(sequences)) {
  std::erase_if(sequences_, [](const KeySequence& sequence) { return sequence.bytes.empty(); });
  std::stable_sort(sequences_.begin(), sequences_.end(),
                   [](const KeySequence& a, const KeySequence& b) { return a.bytes < b.bytes; });
  const auto same = std::unique(sequences_.begin(), sequences_.end(),
                                [](const KeySequence& a, const KeySequence& b) { return a.bytes == b.bytes; });
  sequences_.erase(same, sequences_.end());
  for (const KeySequence& sequence : sequences_) opensSequence_[static_cast<unsigned char>(sequence.bytes[0])] = true;
}

void TerminalInputDecoder::decode(std::span<const char> bytes, std::vector<TerminalRead>& reads) {
  for (const char signedByte : bytes) {
    const auto byte = static_cast<unsigned char>(signedByte);
    // Most of a paste: ASCII that begins no sequence, with nothing under way.
    if (byte < 0x80 && !opensSequence_[byte] && held_.empty() && characterLength_ == 0) {
      reads.push_back(TerminalRead{false, byte});
    } else {
      feed(byte, reads);
    }
  }
}

void TerminalInputDecoder::release(std::vector<TerminalRead>& reads) {
  while (!held_.empty()) releaseHeld(reads);
  characterLength_ = 0;
}

void TerminalInputDecoder::feed(unsigned char byte, std::vector<TerminalRead>& reads) {
  if (characterLength_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      character_[static_cast<std::size_t>(characterHave_++)] = static_cast<char>(byte);
      if (characterHave_ < characterLength_) return;
      characterLength_ = 0;
      const long character =
          characterOfUtf8(std::string_view(character_.data(), static_cast<std::size_t>(characterHave_)));
      if (character >= 0) reads.push_back(TerminalRead{false, static_cast<int>(character)});
      return;
    }
    characterLength_ = 0;  // cut short: dropped, and this byte decoded anew
  }
  if (held_.empty() && !opensSequence_[byte]) {
    startCharacter(byte, reads);
    return;
  }
  held_.push_back(static_cast<char>(byte));
  auto found =
      std::lower_bound(sequences_.begin(), sequences_.end(), held_,
                       [](const KeySequence& sequence, const std::string& bytes) { return sequence.bytes < bytes; });
  int whole = 0;  // the key code when the held bytes are a whole sequence
  if (found != sequences_.end() && found->bytes == held_) whole = (found++)->keyCode;
  const bool longer = found != sequences_.end() && found->bytes.starts_with(held_);
  if (longer) return;  // the rest of a sequence may follow
  if (whole != 0) {
    held_.clear();
    reads.push_back(TerminalRead{true, whole});
    return;
  }
  releaseHeld(reads);
}

void TerminalInputDecoder::startCharacter(unsigned char byte, std::vector<TerminalRead>& reads) {
  const int length = utf8SequenceLength(byte);
  if (length == 1) {
    reads.push_back(TerminalRead{false, byte});
  } else if (length > 1) {
    character_[0] = static_cast<char>(byte);
    characterHave_ = 1;
    characterLength_ = length;
  }
  // else a stray continuation byte: dropped
}

// The held bytes go on no sequence: the longest beginning of them that is a
// whole sequence is that key, or else the first byte is a character; the
// bytes after it are decoded anew, and may be held again.
void TerminalInputDecoder::releaseHeld(std::vector<TerminalRead>& reads) {
  const std::string bytes = std::exchange(held_, {});
  std::size_t used = 0;
  for (std::size_t length = bytes.size(); length > 0 && used == 0; --length) {
    const std::string_view beginning(bytes.data(), length);
    const auto found =
        std::lower_bound(sequences_.begin(), sequences_.end(), beginning,
                         [](const KeySequence& sequence, std::string_view wanted) { return sequence.bytes < wanted; });
    if (found != sequences_.end() && found->bytes == beginning) {
      reads.push_back(TerminalRead{true, found->keyCode});
      used = length;
    }
  }
  if (used == 0) {
    startCharacter(static_cast<unsigned char>(bytes[0]), reads);
    used = 1;
  }
  for (std::size_t i = used; i < bytes.size(); ++i) feed(static_cast<unsigned char>(bytes[i]), reads);
}
