// SPDX-License-Identifier: MIT
#pragma once
// One entry of the type-ahead buffer.

enum class KeyKind : unsigned char {
  None,      // nothing was waiting
  OneCode,   // a character code 0 to 255 (Enter 13, Backspace 8, Ctrl+letter 1 to 26, ...)
  Extended,  // a key that yields no character: arrows, Home, function keys, Alt+letter, ...
};

struct Key {
  KeyKind kind = KeyKind::None;
  unsigned char code = 0;  // for OneCode keys
  friend bool operator==(const Key&, const Key&) = default;
};

constexpr Key oneCodeKey(unsigned char code) { return {KeyKind::OneCode, code}; }
constexpr Key extendedKey() { return {KeyKind::Extended, 0}; }
