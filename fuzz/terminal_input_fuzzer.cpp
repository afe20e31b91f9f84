// SPDX-License-Identifier: MIT
// Arbitrary bytes from a terminal through its input decoder, cut into reads
// at arbitrary places, with pauses of arbitrary length after them, on a
// clock of the fuzzer's own. After a pause, what waits is released once its
// wait (TerminalInputDecoder::waitMilliseconds) has passed, as the key
// reader does: held bytes after the escape delay, a paste after its quiet
// gap.
//
// What comes of the bytes must not depend on how the reads cut them: the
// decoder fed read by read must give what a second one gives when fed each
// stretch between two pauses whole, and wait as long. Every character given
// must be one that UTF-8 can spell (no surrogate, none past U+10FFFF), every
// key code one of the table's, and pasted characters come only between the
// paste's two marks. After a wait has passed nothing waits, and no byte
// gives more than one read.
//
// The same bytes, without the end mark, are also the text of a paste
// between its two marks, with Enter and Ctrl+C after it: read whole, and
// with each mark cut into two reads at each of its bytes, or into a read a
// byte, each cut followed by the longest pause that keeps what is under
// way (in the start mark just under the escape delay, in the end mark just
// under the quiet gap), they must give the same reads, and the paste must
// end before Enter.
//
// Input: a chunk is a header byte and up to 63 bytes after it: the low six
// bits of the header are the chunk's length, the top two the pause after it
// (none; the escape delay; just under the quiet gap; the quiet gap). A last
// chunk cut short by the input's end takes what is left.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/input_decoder.h"

namespace {

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "terminal_input_fuzzer: %s\n", what);
  std::abort();
}

constexpr std::string_view PasteBegins = "\x1b[200~";
constexpr std::string_view PasteEnds = "\x1b[201~";

// The keys of an xterm in keypad mode, a few of each kind, and the paste's
// marks; codes 1 and up.
std::vector<KeySequence> sequences() {
  const char* const keys[] = {"\x1b[A",  "\x1bOA",   "\x1bOB",   "\x1b[1;5C", "\x1b[1;2A", "\x1b[2~",
                              "\x1b[3~", "\x1b[15~", "\x1b[24~", "\x1bOP",    "\x1bOM",    "\x1b[Z",
                              "\x7f",    "\x1b[H",   "\x1b[1~",  "\x1b"};
  std::vector<KeySequence> table;
  int code = 1;
  for (const char* bytes : keys) table.push_back(KeySequence{bytes, code++});
  table.push_back(KeySequence{std::string(PasteBegins), PasteBeginsCode});
  table.push_back(KeySequence{std::string(PasteEnds), PasteEndsCode});
  return table;
}

constexpr int KeyCodes = 16;

// The pauses a chunk's header chooses from, in milliseconds.
constexpr int Pauses[] = {0, EscapeDelayMilliseconds, PasteGapMilliseconds - 1, PasteGapMilliseconds};

// Nothing more comes for `milliseconds`: what waits is released once its
// wait has passed.
void passTime(TerminalInputDecoder& decoder, int milliseconds, std::vector<TerminalRead>& reads) {
  const int wait = decoder.waitMilliseconds();
  if (wait >= 0 && milliseconds >= wait) {
    decoder.release(reads);
    check(decoder.waitMilliseconds() < 0, "something waits after its wait has passed");
  }
}

bool sameReads(const std::vector<TerminalRead>& a, const std::vector<TerminalRead>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].isKeyCode != b[i].isKeyCode || a[i].value != b[i].value || a[i].pasted != b[i].pasted) return false;
  }
  return true;
}

void checkReads(const std::vector<TerminalRead>& reads) {
  bool pasting = false;
  for (const TerminalRead& read : reads) {
    if (read.isKeyCode) {
      check(!read.pasted, "a key code marked pasted");
      if (read.value == PasteBeginsCode) {
        pasting = true;
      } else if (read.value == PasteEndsCode) {
        pasting = false;
      } else {
        check(read.value >= 1 && read.value <= KeyCodes, "a key code that no sequence has");
      }
      continue;
    }
    check(read.value >= 0 && read.value <= 0x10FFFF, "a character past U+10FFFF");
    check(read.value < 0xD800 || read.value > 0xDFFF, "a surrogate read as a character");
    check(read.pasted == pasting, "a character pasted outside a paste, or typed inside one");
  }
}

// A read and the pause after it.
struct Read {
  std::string_view bytes;
  int pause = 0;
};

std::vector<TerminalRead> readsOf(const std::vector<KeySequence>& table, const std::vector<Read>& cut) {
  TerminalInputDecoder decoder(table);
  std::vector<TerminalRead> reads;
  for (const Read& read : cut) {
    decoder.decode(std::span<const char>(read.bytes.data(), read.bytes.size()), reads);
    passTime(decoder, read.pause, reads);
  }
  passTime(decoder, PasteGapMilliseconds, reads);
  return reads;
}

// `text` as a paste's, its marks whole and cut, as the head comment says.
void checkCutMarks(const std::vector<KeySequence>& table, std::string text) {
  for (std::size_t at; (at = text.find(PasteEnds)) != std::string::npos;) text.erase(at, 1);
  const std::string after = "\r\x03";
  const std::string whole = std::string(PasteBegins) + text + std::string(PasteEnds) + after;
  const std::vector<TerminalRead> expected = readsOf(table, {{whole}});
  check(expected.size() >= 4 && expected.front().value == PasteBeginsCode, "the paste did not begin");
  const std::size_t end = expected.size() - 3;
  check(expected[end].isKeyCode && expected[end].value == PasteEndsCode, "the paste did not end at its end mark");
  check(!expected[end + 1].isKeyCode && !expected[end + 1].pasted && expected[end + 1].value == '\r' &&
            !expected[end + 2].isKeyCode && !expected[end + 2].pasted && expected[end + 2].value == 3,
        "Enter and Ctrl+C after the paste were not typed");
  constexpr int InBegins = EscapeDelayMilliseconds - 1;
  constexpr int InEnds = PasteGapMilliseconds - 1;
  for (std::size_t cut = 1; cut < PasteBegins.size(); ++cut) {
    const std::vector<Read> reads = {
        {PasteBegins.substr(0, cut), InBegins}, {PasteBegins.substr(cut), InEnds}, {text, InEnds},
        {PasteEnds.substr(0, cut), InEnds},     {PasteEnds.substr(cut), 0},        {after}};
    check(sameReads(readsOf(table, reads), expected), "a mark cut into two reads gave other reads");
  }
  std::vector<Read> byBytes;
  for (std::size_t i = 0; i < PasteBegins.size(); ++i) byBytes.push_back({PasteBegins.substr(i, 1), InBegins});
  byBytes.push_back({text, InEnds});
  for (std::size_t i = 0; i < PasteEnds.size(); ++i) byBytes.push_back({PasteEnds.substr(i, 1), InEnds});
  byBytes.push_back({after});
  check(sameReads(readsOf(table, byBytes), expected), "the marks cut into a read a byte gave other reads");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<KeySequence> table = sequences();
  TerminalInputDecoder byReads(table);
  TerminalInputDecoder whole(table);
  std::vector<TerminalRead> readByRead;
  std::vector<TerminalRead> readWhole;
  std::string stretch;  // the bytes since the last pause
  std::string all;
  const auto pauseBoth = [&](int milliseconds) {
    whole.decode(std::span<const char>(stretch.data(), stretch.size()), readWhole);
    stretch.clear();
    check(byReads.waitMilliseconds() == whole.waitMilliseconds(), "the wait depends on where the bytes were cut");
    passTime(byReads, milliseconds, readByRead);
    passTime(whole, milliseconds, readWhole);
  };
  for (std::size_t position = 0; position < size;) {
    const std::uint8_t header = data[position++];
    const std::size_t length = std::min<std::size_t>(header & 0x3F, size - position);
    const auto* chunk = reinterpret_cast<const char*>(data + position);
    position += length;
    byReads.decode(std::span<const char>(chunk, length), readByRead);
    stretch.append(chunk, length);
    all.append(chunk, length);
    if (const int milliseconds = Pauses[header >> 6]; milliseconds > 0) pauseBoth(milliseconds);
  }
  pauseBoth(PasteGapMilliseconds);
  check(sameReads(readByRead, readWhole), "the reads depend on where the bytes were cut");
  check(readByRead.size() <= all.size(), "more reads than bytes");
  checkReads(readByRead);
  checkCutMarks(table, all);
  return 0;
}
