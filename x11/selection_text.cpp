// SPDX-License-Identifier: MIT
#include "x11/selection_text.h"

#include <algorithm>

#include "screen/unicode_text.h"

namespace {

constexpr unsigned char Escape = 0x1B;
constexpr unsigned char ControlSequenceIntroducer = 0x9B;

void appendCharacter(std::string& utf8, char32_t character) { utf8 += utf8OfCharacter(character).text(); }

std::string utf8OfLatin1(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char byte : bytes) appendCharacter(utf8, static_cast<unsigned char>(byte));
  return utf8;
}

// Reads compound text: which set each half holds, and whether a UTF-8
// segment is under way.
class CompoundTextReader {
 public:
  explicit CompoundTextReader(std::string_view bytes) : bytes_(bytes) {}

  std::string read() {
    while (position_ < bytes_.size()) {
      const auto byte = static_cast<unsigned char>(bytes_[position_]);
      if (byte == Escape) {
        escapeSequence();
      } else if (utf8Segment_) {
        utf8_ += static_cast<char>(byte);
        ++position_;
      } else if (byte == ControlSequenceIntroducer) {
        controlSequence();
      } else {
        character(byte);
        ++position_;
      }
    }
    return utf8_;
  }

 private:
  // The controls (C0 and C1) and the space stand for themselves in either
  // set; the rest of each half is its set's.
  void character(unsigned char byte) {
    if (byte <= 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) {
      if (byte < 0x80) appendCharacter(utf8_, byte);
    } else if (byte < 0x80 ? leftIsAscii_ : rightIsLatin1_) {
      appendCharacter(utf8_, byte);
    }
  }

  // ESC, intermediate bytes (0x20 to 0x2F), a final byte (0x30 to 0x7E).
  void escapeSequence() {
    const std::size_t start = ++position_;
    while (position_ < bytes_.size() && (bytes_[position_] & 0xF0) == 0x20) ++position_;
    if (position_ >= bytes_.size()) return;  // cut short: nothing follows it
    const std::string_view intermediates = bytes_.substr(start, position_ - start);
    const char final = bytes_[position_++];
    if (intermediates == "%") {
      if (final == 'G') utf8Segment_ = true;
      if (final == '@') utf8Segment_ = false;
    } else if (utf8Segment_) {
      return;  // only ESC % @ ends a UTF-8 segment
    } else if (intermediates == "%/") {
      skipExtendedSegment();
    } else if (intermediates == "(") {
      leftIsAscii_ = final == 'B';
    } else if (intermediates == ")" || intermediates == "-" || intermediates == "$)") {
      rightIsLatin1_ = intermediates == "-" && final == 'A';
    } else if (intermediates == "$(") {
      leftIsAscii_ = false;
    }
  }

  // Two bytes after the sequence count the segment's bytes: (M - 128) * 128
  // + (L - 128).
  void skipExtendedSegment() {
    if (position_ + 2 > bytes_.size()) {
      position_ = bytes_.size();
      return;
    }
    const auto high = static_cast<unsigned char>(bytes_[position_]);
    const auto low = static_cast<unsigned char>(bytes_[position_ + 1]);
    const std::size_t length = static_cast<std::size_t>((high & 0x7F) * 128 + (low & 0x7F));
    position_ = std::min(bytes_.size(), position_ + 2 + length);
  }

  // CSI, parameters (0x30 to 0x3F), intermediates (0x20 to 0x2F), a final
  // byte (0x40 to 0x7E): a direction mark, which types nothing.
  void controlSequence() {
    ++position_;
    while (position_ < bytes_.size()) {
      const auto byte = static_cast<unsigned char>(bytes_[position_++]);
      if (byte >= 0x40 && byte <= 0x7E) return;
      if (byte < 0x20 || byte > 0x3F) return;  // malformed: ends here
    }
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  std::string utf8_;
  bool leftIsAscii_ = true;
  bool rightIsLatin1_ = true;
  bool utf8Segment_ = false;
};

}  // namespace

std::string utf8OfSelectionText(std::string_view bytes, SelectionEncoding encoding) {
  switch (encoding) {
    case SelectionEncoding::Latin1:
      return utf8OfLatin1(bytes);
    case SelectionEncoding::CompoundText:
      return CompoundTextReader(bytes).read();
    case SelectionEncoding::Utf8:
      break;
  }
  return std::string(bytes);
}

bool isStringAsItIs(std::string_view utf8) {
  return std::all_of(utf8.begin(), utf8.end(), [](char byte) { return byte >= 0x20 && byte <= 0x7E; });
}

std::string latin1OfUtf8(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Step step = firstCharacterOfUtf8(utf8);
    latin1 += step.character >= 0 && step.character <= 0xFF ? static_cast<char>(step.character) : '?';
    utf8.remove_prefix(step.length);
  }
  return latin1;
}
