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

void TerminalInputDecoder::decode(std::span<const char> bytes, const Take& take) {
  for (const char byte : bytes) feed(static_cast<unsigned char>(byte), take);
}

void TerminalInputDecoder::release(const Take& take) {
  while (!held_.empty()) releaseHeld(take);
  characterLength_ = 0;
}

void TerminalInputDecoder::feed(unsigned char byte, const Take& take) {
  if (characterLength_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      character_[static_cast<std::size_t>(characterHave_++)] = static_cast<char>(byte);
      if (characterHave_ < characterLength_) return;
      characterLength_ = 0;
      const long character =
          characterOfUtf8(std::string_view(character_.data(), static_cast<std::size_t>(characterHave_)));
      if (character >= 0) take(TerminalRead{false, static_cast<int>(character)});
      return;
    }
    characterLength_ = 0;  // cut short: dropped, and this byte decoded anew
  }
  if (held_.empty() && !opensSequence_[byte]) {
    startCharacter(byte, take);
    return;
  }
  held_.push_back(static_cast<char>(byte));
  auto found = std::lower_bound(sequences_.begin(), sequences_.end(), held_,
                                [](const KeySequence& sequence, const std::string& bytes) { return sequence.bytes < bytes; });
  int whole = 0;  // the key code when the held bytes are a whole sequence
  if (found != sequences_.end() && found->bytes == held_) whole = (found++)->keyCode;
  const bool longer = found != sequences_.end() && found->bytes.starts_with(held_);
  if (longer) return;  // the rest of a sequence may follow
  if (whole != 0) {
    held_.clear();
    take(TerminalRead{true, whole});
    return;
  }
  releaseHeld(take);
}

void TerminalInputDecoder::startCharacter(unsigned char byte, const Take& take) {
  const int length = utf8SequenceLength(byte);
  if (length == 1) {
    take(TerminalRead{false, byte});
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
void TerminalInputDecoder::releaseHeld(const Take& take) {
  const std::string bytes = std::exchange(held_, {});
  std::size_t used = 0;
  for (std::size_t length = bytes.size(); length > 0 && used == 0; --length) {
    const std::string_view beginning(bytes.data(), length);
    const auto found = std::lower_bound(
        sequences_.begin(), sequences_.end(), beginning,
        [](const KeySequence& sequence, std::string_view wanted) { return sequence.bytes < wanted; });
    if (found != sequences_.end() && found->bytes == beginning) {
      take(TerminalRead{true, found->keyCode});
      used = length;
    }
  }
  if (used == 0) {
    startCharacter(static_cast<unsigned char>(bytes[0]), take);
    used = 1;
  }
  for (std::size_t i = used; i < bytes.size(); ++i) feed(static_cast<unsigned char>(bytes[i]), take);
}
