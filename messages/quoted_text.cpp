// SPDX-License-Identifier: MIT
#include "messages/quoted_text.h"

#include "screen/unicode_text.h"

namespace {

// The controls that a terminal acts on: C0, DEL and C1.
bool isControlCharacter(long character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

}  // namespace

std::string quotedArgument(std::string_view argument) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string quoted = "'";
  std::size_t position = 0;
  while (position < argument.size() && position < QuotedBytes) {
    const auto lead = static_cast<unsigned char>(argument[position]);
    const Utf8Step step = firstCharacterOfUtf8(argument.substr(position));
    if (lead == '\\') {
      quoted += "\\\\";
    } else if (step.character < 0 || isControlCharacter(step.character)) {
      // Byte by byte: a C1 control's second byte is escaped in its turn.
      quoted += "\\x";
      quoted += Hex[lead >> 4];
      quoted += Hex[lead & 15];
      position += 1;
      continue;
    } else {
      quoted.append(argument.substr(position, step.length));
    }
    position += step.length;
  }
  quoted += '\'';
  if (position < argument.size()) quoted += "... (" + std::to_string(argument.size()) + " bytes)";
  return quoted;
}
