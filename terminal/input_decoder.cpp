// SPDX-License-Identifier: MIT
#include "terminal/input_decoder.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "screen/unicode_text.h"

TerminalInputDecoder::TerminalInputDecoder(std::vector<KeySequence> sequences) : sequences_(std::move(sequences)) {
  std::erase_if(sequences_, [](const KeySequence& sequence) { return sequence.bytes.empty(); });
  const auto end = std::find_if(sequences_.begin(), sequences_.end(),
                                [](const KeySequence& sequence) { return sequence.keyCode == PasteEndsCode; });
  if (end != sequences_.end()) endMark_ = end->bytes;
  if (endMark_.empty()) {
    std::erase_if(sequences_, [](const KeySequence& sequence) { return sequence.keyCode == PasteBeginsCode; });
  }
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
    if (byte < 0x80 && !opensSequence_[byte] && held_.empty() && characterLength_ == 0 && !pasting_) {
      reads.push_back(TerminalRead{false, byte});
    } else {
      feed(byte, reads);
    }
  }
}

int TerminalInputDecoder::waitMilliseconds() const {
  if (pasting_) return PasteGapMilliseconds;
  return holding() ? EscapeDelayMilliseconds : -1;
}

void TerminalInputDecoder::release(std::vector<TerminalRead>& reads) {
  const bool pasted = pasting_;  // a paste that the held bytes begin waits anew
  while (!held_.empty()) releaseHeld(reads);
  characterLength_ = 0;
  const std::size_t matched = std::exchange(endMatched_, 0);
  for (std::size_t i = 0; i < matched; ++i) takeByte(static_cast<unsigned char>(endMark_[i]), reads);
  characterLength_ = 0;
  if (pasted) {
    pasting_ = false;
    reads.push_back(TerminalRead{true, PasteEndsCode});
  }
}

void TerminalInputDecoder::feed(unsigned char byte, std::vector<TerminalRead>& reads) {
  if (pasting_) {
    feedPasted(byte, reads);
    return;
  }
  takeByte(byte, reads);
}

// Matches the end mark byte by byte; bytes that turn out to be no end mark
// are text, and are matched again from the one after the first of them.
void TerminalInputDecoder::feedPasted(unsigned char byte, std::vector<TerminalRead>& reads) {
  if (byte == static_cast<unsigned char>(endMark_[endMatched_])) {
    if (++endMatched_ < endMark_.size()) return;
    endMatched_ = 0;
    pasting_ = false;
    characterLength_ = 0;  // a character cut short by the end: dropped
    reads.push_back(TerminalRead{true, PasteEndsCode});
    return;
  }
  const std::size_t matched = std::exchange(endMatched_, 0);
  if (matched == 0) {
    takeByte(byte, reads);
    return;
  }
  takeByte(static_cast<unsigned char>(endMark_[0]), reads);
  for (std::size_t i = 1; i < matched; ++i) feedPasted(static_cast<unsigned char>(endMark_[i]), reads);
  feedPasted(byte, reads);
}

// A byte of a character: the next of a UTF-8 character under way, or the
// start of another; outside a paste it may begin a key's sequence.
void TerminalInputDecoder::takeByte(unsigned char byte, std::vector<TerminalRead>& reads) {
  if (characterLength_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      character_[static_cast<std::size_t>(characterHave_++)] = static_cast<char>(byte);
      if (characterHave_ < characterLength_) return;
      characterLength_ = 0;
      const long character =
          characterOfUtf8(std::string_view(character_.data(), static_cast<std::size_t>(characterHave_)));
      if (character >= 0) reads.push_back(TerminalRead{false, static_cast<int>(character), pasting_});
      return;
    }
    characterLength_ = 0;  // cut short: dropped, and this byte decoded anew
  }
  if (pasting_ || (held_.empty() && !opensSequence_[byte])) {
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
    takeSequence(whole, reads);
    return;
  }
  releaseHeld(reads);
}

void TerminalInputDecoder::startCharacter(unsigned char byte, std::vector<TerminalRead>& reads) {
  const int length = utf8SequenceLength(byte);
  if (length == 1) {
    reads.push_back(TerminalRead{false, byte, pasting_});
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
      takeSequence(found->keyCode, reads);
      used = length;
    }
  }
  if (used == 0) {
    startCharacter(static_cast<unsigned char>(bytes[0]), reads);
    used = 1;
  }
  for (std::size_t i = used; i < bytes.size(); ++i) feed(static_cast<unsigned char>(bytes[i]), reads);
}

void TerminalInputDecoder::takeSequence(int keyCode, std::vector<TerminalRead>& reads) {
  if (keyCode == PasteBeginsCode) pasting_ = true;
  reads.push_back(TerminalRead{true, keyCode});
}
