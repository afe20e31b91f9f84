// SPDX-License-Identifier: MIT
#pragma once
// The bytes a terminal sends, decoded into what one read of a key gives
// (TerminalRead): a key's escape sequence, as the terminal's description
// names it, into the key's code; UTF-8 into characters. Pure: no curses, no
// descriptor, no clock.
//
// Bytes that begin some key's sequence are held until the bytes after them
// tell what they are. When no sequence goes on with them, the longest
// beginning that is a whole sequence is that key, and the bytes after it are
// decoded anew: Escape followed by x is the character Escape, then x (which
// the translator makes Alt+x). Held bytes that nothing follows within the
// escape delay are released by the caller (release()).
//
// A bracketed paste: the terminal, once asked to, sends a paste between two
// marks, given here as the sequences of PasteBeginsCode and PasteEndsCode.
// Between them every byte is text, escape sequences and control characters
// included, and is read as pasted characters until the end mark: nothing
// pasted acts as a key, and the marks themselves are no keys. A paste waits
// for its next bytes up to the quiet gap, not the escape delay: the
// beginning of an end mark, or of a character, cut off by a slow link is
// held until the rest comes. Once nothing has come for the quiet gap, the
// caller's release() ends the paste: the end mark was lost, or some program
// sent a start mark alone, and the keys after it must act again (Ctrl+C
// above all).
//
// Cost: a byte that begins no sequence and is ASCII is handed on at once,
// with no search; a held byte costs one binary search of the sequences; a
// pasted byte one comparison with the end mark.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "terminal/terminal_keys.h"

// How long held bytes wait for the rest of a key's sequence: long enough for
// it to arrive even over SSH, short enough that a lone Escape is taken at once.
constexpr int EscapeDelayMilliseconds = 25;
// How long a paste waits for its next bytes before it is taken as ended.
// Within a paste the terminal sends without pause; over a network a lost
// segment holds the rest back until it is sent again, which TCP does after
// about 200 ms plus a round trip (Linux's least resend timeout): a second
// covers one resend on any link whose round trip is under 0.8 s, satellite
// links included. A user meets it only when an end mark never comes, and
// then at most as a Ctrl+C typed within a second of the paste, unheard.
constexpr int PasteGapMilliseconds = 1000;

// The codes of the paste's marks, apart from every key code.
constexpr int PasteBeginsCode = -1;
constexpr int PasteEndsCode = -2;

// The bytes a key sends, and the key code it is.
struct KeySequence {
  std::string bytes;
  int keyCode = 0;
};

class TerminalInputDecoder {
 public:
  // Sequences that are empty are left out; of two with the same bytes the
  // first counts. A paste begins only where an end mark is given too.
  explicit TerminalInputDecoder(std::vector<KeySequence> sequences = {});

  // Decodes these bytes, appending each read to `reads` in order.
  void decode(std::span<const char> bytes, std::vector<TerminalRead>& reads);
  // Whether bytes are held, waiting for what follows them.
  bool holding() const { return !held_.empty() || characterLength_ > 0 || endMatched_ > 0; }
  // How long after the last byte release() is due, in milliseconds: in a
  // paste the quiet gap, held or not; else the escape delay while bytes are
  // held; -1 when nothing waits.
  int waitMilliseconds() const;
  // Nothing followed in time: the held bytes are what they are alone. In a
  // paste, the beginning of the end mark is text, and the paste ends. A
  // character cut short is dropped.
  void release(std::vector<TerminalRead>& reads);

 private:
  void feed(unsigned char byte, std::vector<TerminalRead>& reads);
  void feedPasted(unsigned char byte, std::vector<TerminalRead>& reads);
  void takeByte(unsigned char byte, std::vector<TerminalRead>& reads);
  void startCharacter(unsigned char byte, std::vector<TerminalRead>& reads);
  void releaseHeld(std::vector<TerminalRead>& reads);
  void takeSequence(int keyCode, std::vector<TerminalRead>& reads);

  std::vector<KeySequence> sequences_;  // sorted by bytes
  std::array<bool, 256> opensSequence_{};
  std::string held_;                 // the beginning of a key's sequence
  std::array<char, 4> character_{};  // a UTF-8 character under way
  int characterLength_ = 0;          // its length; 0: none under way
  int characterHave_ = 0;
  std::string endMark_;         // of a paste; empty: pastes are not told apart
  bool pasting_ = false;        // between the marks
  std::size_t endMatched_ = 0;  // how much of the end mark came last
};
