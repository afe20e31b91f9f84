// SPDX-License-Identifier: MIT
// The decoder with a small table of its own: how held bytes are settled when
// a sequence is whole, longer, cut short or no sequence at all.

#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

TerminalRead key(int code) { return {true, code}; }
TerminalRead character(int value) { return {false, value}; }
TerminalRead pasted(int value) { return {false, value, true}; }
const TerminalRead PasteBegins{true, PasteBeginsCode};
const TerminalRead PasteEnds{true, PasteEndsCode};

std::string describe(const std::vector<TerminalRead>& reads) {
  std::string text;
  for (const TerminalRead& read : reads)
    text += (read.isKeyCode ? "key " : read.pasted ? "pasted " : "char ") + std::to_string(read.value) + "; ";
  return text;
}

std::vector<TerminalRead> pastedText(std::string_view ascii) {
  std::vector<TerminalRead> reads;
  for (const char c : ascii) reads.push_back(pasted(c));
  return reads;
}

std::vector<TerminalRead> joined(std::initializer_list<std::vector<TerminalRead>> parts) {
  std::vector<TerminalRead> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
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

// Between the marks every byte is text: escape sequences, Ctrl+C, a mark's
// beginning. However the bytes are cut into reads, the same comes of them.
TEST(TerminalInputDecoder, ReadsABracketedPasteAsTextUntilItsEndMark) {
  const std::vector<KeySequence> sequences = {
      {"\x1b[A", 1}, {"\x1b[200~", PasteBeginsCode}, {"\x1b[201~", PasteEndsCode}, {"\x03", 7}};
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<TerminalRead> reads;
  };
  const Case cases[] = {
      {"text, then a key",
       "x\x1b[200~ab\x1b[201~\x1b[A",
       {character('x'), PasteBegins, pasted('a'), pasted('b'), PasteEnds, key(1)}},
      {"keys' sequences and control characters in a paste are text", "\x1b[200~\x1b[A\x03\r\x1b[201~",
       joined({{PasteBegins}, pastedText("\x1b[A\x03\r"), {PasteEnds}})},
      {"the end mark's beginning, twice, is text", "\x1b[200~\x1b[20\x1b[201\x1b[201~",
       joined({{PasteBegins}, pastedText("\x1b[20\x1b[201"), {PasteEnds}})},
      {"UTF-8 in a paste; a character cut short by the end mark",
       "\x1b[200~\xc3\xa9\xe2\x99\x1b[201~",
       {PasteBegins, pasted(0xE9), PasteEnds}},
      {"overlong forms in a paste are no characters",
       "\x1b[200~\xc0\xaf\xe0\x80\xaf\x1b[201~",
       {PasteBegins, PasteEnds}},
      {"a paste whose end mark never comes: at the quiet gap the end mark's beginning is text, and the paste ends",
       "\x1b[200~a\x1b[20", joined({{PasteBegins}, pastedText("a\x1b[20"), {PasteEnds}})},
      {"an end mark outside a paste is no key", "\x1b[201~a", {PasteEnds, character('a')}},
  };
  for (const Case& c : cases) {
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      TerminalInputDecoder decoder(sequences);
      std::vector<TerminalRead> reads;
      decoder.decode(std::string_view(c.bytes).substr(0, cut), reads);
      decoder.decode(std::string_view(c.bytes).substr(cut), reads);
      decoder.release(reads);
      EXPECT_FALSE(decoder.holding()) << c.name;
      EXPECT_EQ(describe(reads), describe(c.reads)) << c.name << ", cut at " << cut;
    }
  }
}

// How long what was read waits for more before release() settles it: held
// bytes the escape delay; everything in a paste, held or not, the quiet gap
// that ends it.
TEST(TerminalInputDecoder, WaitsTheEscapeDelayForHeldBytesAndTheQuietGapInAPaste) {
  const std::vector<KeySequence> sequences = {
      {"\x1b[A", 1}, {"\x1b[200~", PasteBeginsCode}, {"\x1b[201~", PasteEndsCode}};
  struct Case {
    const char* name;
    std::string bytes;
    int milliseconds;
  };
  const Case cases[] = {
      {"nothing read", "", -1},
      {"a whole key", "\x1b[A", -1},
      {"a key's beginning", "\x1b[", EscapeDelayMilliseconds},
      {"a character's beginning", "\xc3", EscapeDelayMilliseconds},
      {"a paste under way", "\x1b[200~ab", PasteGapMilliseconds},
      {"the end mark's beginning in a paste", "\x1b[200~ab\x1b[20", PasteGapMilliseconds},
      {"a character's beginning in a paste", "\x1b[200~\xc3", PasteGapMilliseconds},
      {"a whole paste", "\x1b[200~ab\x1b[201~", -1},
  };
  for (const Case& c : cases) {
    TerminalInputDecoder decoder(sequences);
    std::vector<TerminalRead> reads;
    decoder.decode(c.bytes, reads);
    EXPECT_EQ(decoder.waitMilliseconds(), c.milliseconds) << c.name;
  }
}

// A paste's start mark with no end mark after it (lost, or typed by some
// program): the quiet gap ends the paste. What was held is pasted text, a
// character cut short is dropped, and what comes after the gap acts as keys
// again, Ctrl+C, Ctrl+Z and Enter included.
TEST(TerminalInputDecoder, TheQuietGapEndsAPasteAndTheBytesAfterItAreKeys) {
  const std::vector<KeySequence> sequences = {{"\x1b[200~", PasteBeginsCode}, {"\x1b[201~", PasteEndsCode}};
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    std::vector<TerminalRead> reads;
  };
  const Case cases[] = {
      {"no end mark", "\x1b[200~1999", "\x03\x1a\r",
       joined({{PasteBegins}, pastedText("1999"), {PasteEnds, character(3), character(26), character('\r')}})},
      {"an end mark's beginning, its rest after the gap", "\x1b[200~2024\x1b[2", "01~",
       joined({{PasteBegins}, pastedText("2024\x1b[2"), {PasteEnds, character('0'), character('1'), character('~')}})},
      {"a character cut short", "\x1b[200~\xc3", "\xa9x", {PasteBegins, PasteEnds, character('x')}},
  };
  for (const Case& c : cases) {
    TerminalInputDecoder decoder(sequences);
    std::vector<TerminalRead> reads;
    decoder.decode(c.before, reads);
    decoder.release(reads);
    EXPECT_EQ(decoder.waitMilliseconds(), -1) << c.name;
    decoder.decode(c.after, reads);
    EXPECT_EQ(describe(reads), describe(c.reads)) << c.name;
  }
}

// Without an end mark a paste could never end: the begin mark alone is no
// paste then, and is decoded as any unknown sequence.
TEST(TerminalInputDecoder, WithoutAnEndMarkThereIsNoPaste) {
  TerminalInputDecoder decoder({{"\x1b[200~", PasteBeginsCode}});
  std::vector<TerminalRead> reads;
  decoder.decode(std::string_view("\x1b[200~a"), reads);
  decoder.release(reads);
  EXPECT_EQ(describe(reads), describe({character(27), character('['), character('2'), character('0'), character('0'),
                                       character('~'), character('a')}));
}

}  // namespace
