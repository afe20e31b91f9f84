// SPDX-License-Identifier: MIT
#include "screen/quoted_text.h"

// Builds the quoted form in one pass over the bytes. Backslashes are doubled, ASCII control bytes
// become hex escapes and other ASCII is copied. Anything from 0x80 up is tested as one UTF-8
// sequence, then copied whole or escaped a byte at a time.
std::string quotedArgument(std::string_view argument) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string quoted = "'";
  const auto escape = [&quoted](unsigned char byte) {
    quoted += "\\x";
    quoted += Hex[byte >> 4];
    quoted += Hex[byte & 15];
  };
  for (std::size_t i = 0; i < argument.size();) {
    const auto lead = static_cast<unsigned char>(argument[i]);
    if (lead == '\\') {
      quoted += "\\\\";
      ++i;
      continue;
    }
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7f) {
        escape(lead);
      } else {
        quoted += static_cast<char>(lead);
      }
      ++i;
      continue;
    }
    // A UTF-8 sequence: its length by the lead byte, its code point by the
    // continuation bytes. Overlong forms, surrogates and C1 controls
    // (U+0080 to U+009F) are escaped byte by byte.
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      code = lead & 0x07u;
    }
    bool valid = length > 0 && i + length <= argument.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(argument[i + k]);
      valid = (next & 0xc0u) == 0x80u;
      code = (code << 6) | (next & 0x3fu);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // A length of 0 has already made this false. E0 80 AF gives 0x2F, below the 0x800 that three
    // bytes require, so it is refused.
    valid = valid && code >= smallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) &&
            (code < 0x80 || code > 0x9f);
    if (valid) {
      quoted.append(argument.substr(i, length));
      i += length;
    } else {
      // Only the lead is consumed, so the next byte is judged afresh: E2 82 41 gives \xe2\x82A,
      // keeping the A.
      escape(lead);
      ++i;
    }
  }
  return quoted + "'";
}
