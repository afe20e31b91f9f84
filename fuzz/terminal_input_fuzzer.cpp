// SPDX-License-Identifier: MIT
// Arbitrary bytes from a terminal through its input decoder, cut into reads
// at arbitrary places, with the escape delay running out (release()) at
// arbitrary places.
//
// What comes of the bytes must not depend on how the reads cut them: the
// decoder fed read by read must give what a second one gives when fed each
// stretch between two timeouts whole. Every character given must be one
// that UTF-8 can spell (no surrogate, none past U+10FFFF), every key code one
// of the table's, and pasted characters come only between the paste's two
// marks. After a timeout nothing is held, and no byte gives more than one
// read.
//
// Input: a chunk is a header byte and up to 63 bytes after it: the low six
// bits of the header are the chunk's length, bit 6 says that the escape
// delay runs out after it. A last chunk cut short by the input's end takes
// what is left.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "terminal/input_decoder.h"

namespace {

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "terminal_input_fuzzer: %s\n", what);
  std::abort();
}

// The keys of an xterm in keypad mode, a few of each kind, and the paste's
// marks; codes 1 and up.
std::vector<KeySequence> sequences() {
  const char* const keys[] = {"\x1b[A",  "\x1bOA",   "\x1bOB",   "\x1b[1;5C", "\x1b[1;2A", "\x1b[2~",
                              "\x1b[3~", "\x1b[15~", "\x1b[24~", "\x1bOP",    "\x1bOM",    "\x1b[Z",
                              "\x7f",    "\x1b[H",   "\x1b[1~",  "\x1b"};
  std::vector<KeySequence> table;
  int code = 1;
  for (const char* bytes : keys) table.push_back(KeySequence{bytes, code++});
  table.push_back(KeySequence{"\x1b[200~", PasteBeginsCode});
  table.push_back(KeySequence{"\x1b[201~", PasteEndsCode});
  return table;
}

constexpr int KeyCodes = 16;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<KeySequence> table = sequences();
  TerminalInputDecoder byReads(table);
  TerminalInputDecoder whole(table);
  std::vector<TerminalRead> readByRead;
  std::vector<TerminalRead> readWhole;
  std::string stretch;  // the bytes since the last timeout
  std::size_t bytes = 0;
  const auto timeout = [&] {
    whole.decode(std::span<const char>(stretch.data(), stretch.size()), readWhole);
    stretch.clear();
    byReads.release(readByRead);
    whole.release(readWhole);
    check(!byReads.holding() && !whole.holding(), "bytes held after the escape delay ran out");
  };
  for (std::size_t position = 0; position < size;) {
    const std::uint8_t header = data[position++];
    const std::size_t length = std::min<std::size_t>(header & 0x3F, size - position);
    const auto* chunk = reinterpret_cast<const char*>(data + position);
    position += length;
    bytes += length;
    byReads.decode(std::span<const char>(chunk, length), readByRead);
    stretch.append(chunk, length);
    if ((header & 0x40) != 0) timeout();
  }
  timeout();
  check(sameReads(readByRead, readWhole), "the reads depend on where the bytes were cut");
  check(readByRead.size() <= bytes, "more reads than bytes");
  checkReads(readByRead);
  return 0;
}
