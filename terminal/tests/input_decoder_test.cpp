// SPDX-License-Identifier: MIT
// The decoder with a small table of its own: how held bytes are settled when
// a sequence is whole, longer, cut short or no sequence at all.

#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TerminalRead key(int code) { return {true, code}; }
TerminalRead character(int value) { return {false, value}; }

std::string describe(const std::vector<TerminalRead>& reads) {
  std::string text;
  for (const TerminalRead& read : reads)
    text += (read.isKeyCode ? "key " : "char ") + std::to_string(read.value) + "; ";
  return text;
}

TEST(TerminalInputDecoder, SettlesHeldBytesAsKeysOrCharacters) {
  const std::vector<KeySequence> sequences = {
      {"\x1b[A", 1}, {"\x1b[1", 2}, {"\x1b[1;5A", 3}, {"\x7f", 4}, {"", 5}, {"\x1b[A", 6},
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<TerminalRead> reads;
    bool heldAfterBytes = false;
  };
  const Case cases[] = {
      {"a sequence; of two alike the first counts", "\x1b[A", {key(1)}},
      {"the longer of two that begin alike", "\x1b[1;5A", {key(3)}},
      {"a whole sequence that could go on, then a byte that does not", "\x1b[1x", {key(2), character('x')}},
      {"a whole sequence that could go on, and nothing after it", "\x1b[1", {key(2)}, true},
      {"cut short after a whole one", "\x1b[1;", {key(2), character(';')}, true},
      {"no sequence: Escape and the bytes after it", "\x1b[Z", {character(27), character('['), character('Z')}},
      {"a lone Escape", "\x1b", {character(27)}, true},
      {"Escape, then a sequence", "\x1b\x1b[A", {character(27), key(1)}},
      {"a sequence of one byte", "a\x7f", {character('a'), key(4)}},
      {"UTF-8 of two and three bytes", "\xc3\xa9\xe2\x99\xaa", {character(0xE9), character(0x266A)}},
      {"a character cut short by Escape, then a sequence", "\xe2\x99\x1b[A", {key(1)}},
      {"a character cut short at the end is dropped", "a\xe2\x99", {character('a')}, true},
      {"a stray continuation byte", "\xa9z", {character('z')}},
  };
  for (const Case& c : cases) {
    TerminalInputDecoder decoder(sequences);
    std::vector<TerminalRead> reads;
    decoder.decode(c.bytes, reads);
    EXPECT_EQ(decoder.holding(), c.heldAfterBytes) << c.name;
    decoder.release(reads);
    EXPECT_FALSE(decoder.holding()) << c.name;
    EXPECT_EQ(describe(reads), describe(c.reads)) << c.name;
  }
}

}  // namespace
