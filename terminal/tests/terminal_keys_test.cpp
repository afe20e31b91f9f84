// SPDX-License-Identifier: MIT
#include "terminal/terminal_keys.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "terminal/key_reader.h"
#include "terminal/terminal_session.h"

namespace {

using enum ReportKey;

TerminalKey code(int value, ReportKey reportKey = Other) {
  return {oneCodeKey(static_cast<unsigned char>(value)), reportKey};
}
TerminalKey extended(ReportKey reportKey = Other) { return {extendedKey(), reportKey}; }

struct Typed {
  std::vector<TerminalKey> keys;
  std::vector<TerminalKey> pasted;
  bool stopRequested = false;
  bool resized = false;
  bool suspendRequested = false;
};

void collect(Typed& typed, const TerminalInput& input) {
  std::vector<TerminalKey>& keys = input.pasted ? typed.pasted : typed.keys;
  keys.insert(keys.end(), input.typed().begin(), input.typed().end());
  typed.stopRequested = typed.stopRequested || input.stopRequested;
  typed.resized = typed.resized || input.resized;
  typed.suspendRequested = typed.suspendRequested || input.suspendRequested;
}

std::string describe(const std::vector<TerminalKey>& keys) {
  std::string text;
  for (const TerminalKey& key : keys) {
    text += key.key.kind == KeyKind::Extended ? "ext" : std::to_string(key.key.code);
    text += "/" + std::to_string(static_cast<int>(key.reportKey)) + " ";
  }
  return text;
}

// What curses hands over, read by read, straight to the translator.
TEST(TerminalKeyTranslator, TurnsEachReadIntoKeys) {
  struct Case {
    const char* name;
    std::vector<TerminalRead> reads;
    std::vector<TerminalKey> keys;
    bool stopRequested = false;
    bool resized = false;
    bool suspendRequested = false;
  };
  const auto character = [](int value) { return TerminalRead{false, value}; };
  const auto keyCode = [](int value) { return TerminalRead{true, value}; };
  const Case cases[] = {
      {"digits", {character('2'), character('0')}, {code('2'), code('0')}},
      {"y and N answer a box", {character('y'), character('N')}, {code('y', Yes), code('N', No)}},
      {"Enter", {character(13)}, {code(13, Enter)}},
      {"keypad Enter", {keyCode(KEY_ENTER)}, {code(13, Enter)}},
      {"Backspace as 127, 8 and key code",
       {character(127), character(8), keyCode(KEY_BACKSPACE)},
       {code(8), code(8), code(8)}},
      {"Tab", {character(9)}, {code(9, Tab)}},
      {"Space", {character(' ')}, {code(' ', Space)}},
      {"Ctrl+A", {character(1)}, {code(1)}},
      {"Ctrl+Z suspends, after the keys before it", {character('1'), character(26)}, {code('1')}, false, false, true},
      {"Ctrl+C stops", {character(3)}, {}, true},
      {"Ctrl+Space gives nothing", {character(0)}, {}},
      {"a lone Escape once nothing follows", {character(27)}, {code(27, Escape)}},
      {"Escape Escape", {character(27), character(27)}, {code(27, Escape), code(27, Escape)}},
      {"Alt+x", {character(27), character('x')}, {extended()}},
      {"Alt+Y is no Yes", {character(27), character('Y')}, {extended()}},
      {"Alt+1 types 1", {character(27), character('1')}, {code('1')}},
      {"Alt+Left", {character(27), keyCode(KEY_LEFT)}, {extended(Left)}},
      {"Escape, then a resize", {character(27), keyCode(KEY_RESIZE)}, {code(27, Escape)}, false, true},
      {"arrows",
       {keyCode(KEY_LEFT), keyCode(KEY_RIGHT), keyCode(KEY_UP), keyCode(KEY_DOWN)},
       {extended(Left), extended(Right), extended(), extended()}},
      {"Shift+Tab", {keyCode(KEY_BTAB)}, {extended(BackTab)}},
      {"Home End Insert Delete PageUp PageDown",
       {keyCode(KEY_HOME), keyCode(KEY_END), keyCode(KEY_IC), keyCode(KEY_DC), keyCode(KEY_PPAGE), keyCode(KEY_NPAGE)},
       {extended(), extended(), extended(), extended(), extended(), extended()}},
      {"F1 and F12", {keyCode(KEY_F(1)), keyCode(KEY_F(12))}, {extended(), extended()}},
      {"a key code past the named ones", {keyCode(KEY_MAX + 5)}, {extended()}},
      {"mouse reports are no keys", {keyCode(KEY_MOUSE)}, {}},
      {"resize", {keyCode(KEY_RESIZE)}, {}, false, true},
      {"e acute, one half", {character(0xE9), character(0xBD)}, {code(130), code(171)}},
      // ☺ ♪ ◘ • ⌂: the glyphs of codes 1, 13 (Enter), 8, 7 (the bell) and
      // 127, which come pasted as text and never act as keys.
      {"glyphs of control codes type nothing",
       {character(0x263A), character(0x266A), character(0x25D8), character(0x2022), character(0x2302)},
       {}},
      {"characters without a code", {character(0x20AC), character(0x1F600), character(0x9B)}, {}},
  };
  for (const Case& c : cases) {
    TerminalKeyTranslator translator;
    Typed typed;
    for (const TerminalRead& read : c.reads) collect(typed, translator.translate(read));
    collect(typed, translator.endOfInput());
    EXPECT_EQ(typed.keys, c.keys) << c.name << ": " << describe(typed.keys);
    EXPECT_EQ(typed.stopRequested, c.stopRequested) << c.name;
    EXPECT_EQ(typed.resized, c.resized) << c.name;
    EXPECT_EQ(typed.suspendRequested, c.suspendRequested) << c.name;
  }
}

// The bytes a terminal sends, read from a pipe slice by slice and decoded
// with the key sequences that curses gives for an xterm in the program's
// modes.
class TerminalBytes : public testing::Test {
 protected:
  using Clock = KeyReader::Clock;

  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    ASSERT_EQ(pipe(pipe_), 0);
    ASSERT_EQ(fcntl(pipe_[0], F_SETFL, O_NONBLOCK), 0);
    input_ = std::fopen("/dev/null", "r");
    output_ = std::fopen("/dev/null", "w");
    ASSERT_NE(input_, nullptr);
    ASSERT_NE(output_, nullptr);
    screen_ = newterm("xterm-256color", output_, input_);
    ASSERT_NE(screen_, nullptr);
    set_term(screen_);
    setTerminalModes();
    reader_.emplace(keySequencesOfTerminal());
  }

  void TearDown() override {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    if (input_ != nullptr) std::fclose(input_);
    if (output_ != nullptr) std::fclose(output_);
    close(pipe_[0]);
    close(pipe_[1]);
  }

  void send(const std::string& bytes) {
    ASSERT_EQ(write(pipe_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // One slice read at `now`, collected into `typed`.
  void readSlice(Typed& typed, Clock::time_point now = {}) {
    const auto inputs = reader_->readSlice(pipe_[0], now);
    ASSERT_TRUE(inputs);
    for (const TerminalInput& input : *inputs) collect(typed, input);
  }

  void releaseHeldIfDue(Typed& typed, Clock::time_point now) {
    for (const TerminalInput& input : reader_->releaseHeldIfDue(now)) collect(typed, input);
  }

  // Everything sent, then the escape delay run out.
  Typed typed(const std::string& bytes) {
    send(bytes);
    Typed typed;
    readSlice(typed);
    releaseHeldIfDue(typed, Clock::time_point::max());
    return typed;
  }

  int pipe_[2] = {-1, -1};
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  SCREEN* screen_ = nullptr;
  std::optional<KeyReader> reader_;
};

TEST_F(TerminalBytes, BecomeTheCalendarsKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<TerminalKey> keys;
    bool stopRequested = false;
  };
  const Case cases[] = {
      {"an answer", "2024\r", {code('2'), code('0'), code('2'), code('4'), code(13, Enter)}},
      {"Backspace and Ctrl+H", "\x7f\x08", {code(8), code(8)}},
      {"Tab, Ctrl+A", "\t\x01", {code(9, Tab), code(1)}},
      {"Ctrl+C", "1\x03", {code('1')}, true},
      {"cursor keys", "\x1bOA\x1bOB\x1bOC\x1bOD", {extended(), extended(), extended(Right), extended(Left)}},
      {"Home, End, Insert, Delete, Page Up, Page Down",
       "\x1bOH\x1bOF\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {extended(), extended(), extended(), extended(), extended(), extended()}},
      {"F1, F5, F12", "\x1bOP\x1b[15~\x1b[24~", {extended(), extended(), extended()}},
      {"Ctrl+Right, Shift+Up", "\x1b[1;5C\x1b[1;2A", {extended(), extended()}},
      {"Shift+Tab", "\x1b[Z", {extended(BackTab)}},
      {"keypad Enter", "\x1bOM", {code(13, Enter)}},
      {"a lone Escape", "\x1b", {code(27, Escape)}},
      {"Alt+x, then x", "\x1bxx", {extended(), code('x')}},
      {"Alt+2",
       "\x1b"
       "2",
       {code('2')}},
      {"UTF-8: é ½ € ♪", "\xc3\xa9\xc2\xbd\xe2\x82\xac\xe2\x99\xaa", {code(130), code(171)}},
      {"a malformed character, then a",
       "\xc3(\xa9"
       "a",
       {code('('), code('a')}},
      {"Escape and a sequence no key sends: Alt+[ then the rest",
       "\x1b[99~",
       {code('['), code('9'), code('9'), code('~')}},
  };
  for (const Case& c : cases) {
    const Typed result = typed(c.bytes);
    EXPECT_EQ(result.keys, c.keys) << c.name << ": " << describe(result.keys);
    EXPECT_EQ(result.stopRequested, c.stopRequested) << c.name;
  }
}

// A burst longer than a slice is taken a slice at a time, and a character
// or a key's sequence cut by a slice's end comes whole with the next one.
TEST_F(TerminalBytes, ABurstIsTakenOneSliceAtATimeAndNothingIsCutApart) {
  const std::size_t slice = KeyReader::SliceBytes;
  send(std::string(slice - 1, 'a') + "\xc3\xa9" + std::string(slice - 1, 'b') + "\x1bOC" + "c");
  Typed typed;
  readSlice(typed);
  EXPECT_TRUE(typed.keys == std::vector<TerminalKey>(slice - 1, code('a'))) << "one slice, the é held";
  readSlice(typed);
  EXPECT_EQ(typed.keys.size(), 2 * slice - 1);
  EXPECT_EQ(typed.keys[slice - 1], code(130));
  readSlice(typed);
  std::vector<TerminalKey> expected(slice - 1, code('a'));
  expected.push_back(code(130));
  expected.insert(expected.end(), slice - 1, code('b'));
  expected.push_back(extended(Right));
  expected.push_back(code('c'));
  EXPECT_EQ(typed.keys.size(), expected.size());
  EXPECT_TRUE(typed.keys == expected) << describe({typed.keys.end() - 4, typed.keys.end()});
}

// Bytes that may begin a key's sequence wait for the escape delay; what comes
// within it continues them.
TEST_F(TerminalBytes, HeldBytesWaitForTheEscapeDelay) {
  const Clock::time_point start{};
  const auto at = [&](int milliseconds) { return start + std::chrono::milliseconds(milliseconds); };
  Typed typed;
  send("\x1b");
  readSlice(typed, start);
  EXPECT_EQ(reader_->msUntilHeldDue(at(10)), 15);
  releaseHeldIfDue(typed, at(24));
  EXPECT_TRUE(typed.keys.empty()) << "released before the delay ran out";
  send("O");
  readSlice(typed, at(20));  // Escape O: the delay starts again
  releaseHeldIfDue(typed, at(40));
  EXPECT_TRUE(typed.keys.empty());
  send("D");
  readSlice(typed, at(41));
  EXPECT_EQ(typed.keys, std::vector<TerminalKey>{extended(Left)});
  EXPECT_EQ(reader_->msUntilHeldDue(at(41)), -1);

  send("\x1b");
  readSlice(typed, at(50));
  releaseHeldIfDue(typed, at(75));
  EXPECT_EQ(typed.keys, (std::vector<TerminalKey>{extended(Left), code(27, Escape)}));
}

// A bracketed paste as an xterm sends it once asked to: its keys by the
// rules of any paste; nothing in it acts as a key or a stop, the marks are
// no keys, and what is typed after it is typed. A line break cut apart by
// two slices is one Enter.
TEST_F(TerminalBytes, ABracketedPasteIsText) {
  send(
      "x\x1b[200~20\xe2\x99\xaa"
      "24\r");
  Typed typed;
  readSlice(typed);
  send("\n\x03\x1b[A\x1b\t\x1b[201~z");
  readSlice(typed);
  releaseHeldIfDue(typed, Clock::time_point::max());
  EXPECT_EQ(typed.keys, (std::vector<TerminalKey>{code('x'), code('z')})) << describe(typed.keys);
  EXPECT_EQ(typed.pasted, (std::vector<TerminalKey>{code('2'), code('0'), code('2'), code('4'), code(13), code('['),
                                                    code('A'), code(9)}))
      << describe(typed.pasted);
  EXPECT_FALSE(typed.stopRequested);
}

// An end mark cut into two reads, however long apart within the paste's
// quiet gap (a slow link splits reads so): the bytes of it that came are
// held, not taken as text at the escape delay, and the paste ends with the
// rest; Enter and Ctrl+C after it act as keys.
TEST_F(TerminalBytes, AnEndMarkCutIntoTwoReadsEndsThePasteWhateverTheDelayWithinTheQuietGap) {
  const std::string endMark = "\x1b[201~";
  const Clock::time_point start{};
  for (std::size_t cut = 1; cut < endMark.size(); ++cut) {
    for (const int delay : {10, EscapeDelayMilliseconds + 1, 100, PasteGapMilliseconds - 1}) {
      const auto later = start + std::chrono::milliseconds(delay);
      reader_.emplace(keySequencesOfTerminal());
      Typed typed;
      send("\x1b[200~2024" + endMark.substr(0, cut));
      readSlice(typed, start);
      EXPECT_EQ(reader_->msUntilHeldDue(start), PasteGapMilliseconds) << "cut at " << cut;
      releaseHeldIfDue(typed, later);
      send(endMark.substr(cut) + "\r\x03");
      readSlice(typed, later);
      releaseHeldIfDue(typed, Clock::time_point::max());
      EXPECT_EQ(typed.pasted, (std::vector<TerminalKey>{code('2'), code('0'), code('2'), code('4')}))
          << "cut at " << cut << ", " << delay << " ms: " << describe(typed.pasted);
      EXPECT_EQ(typed.keys, std::vector<TerminalKey>{code(13, Enter)}) << "cut at " << cut << ", " << delay << " ms";
      EXPECT_TRUE(typed.stopRequested) << "cut at " << cut << ", " << delay << " ms";
    }
  }
}

// A paste's start mark and no end mark: the paste ends once nothing has
// come for the quiet gap, each byte starting it again, and the stop keys and
// Enter after it act as keys.
TEST_F(TerminalBytes, APasteWithoutAnEndMarkEndsAfterTheQuietGap) {
  struct Case {
    const char* name;
    std::string key;
    std::vector<TerminalKey> keys;
    bool stopRequested = false;
    bool suspendRequested = false;
  };
  const Case cases[] = {
      {"Ctrl+C", "\x03", {}, true},
      {"Ctrl+Z", "\x1a", {}, false, true},
      {"Enter", "\r", {code(13, Enter)}},
  };
  const Clock::time_point start{};
  const auto at = [&](int milliseconds) { return start + std::chrono::milliseconds(milliseconds); };
  for (const Case& c : cases) {
    reader_.emplace(keySequencesOfTerminal());
    Typed typed;
    send("\x1b[200~19");
    readSlice(typed, start);
    send("99");
    readSlice(typed, at(600));  // the gap starts again
    EXPECT_EQ(reader_->msUntilHeldDue(at(600)), PasteGapMilliseconds) << c.name;
    releaseHeldIfDue(typed, at(600 + PasteGapMilliseconds - 1));
    EXPECT_EQ(reader_->msUntilHeldDue(at(600 + PasteGapMilliseconds - 1)), 1) << c.name;
    releaseHeldIfDue(typed, at(600 + PasteGapMilliseconds));
    EXPECT_EQ(reader_->msUntilHeldDue(at(600 + PasteGapMilliseconds)), -1) << c.name;
    EXPECT_EQ(typed.pasted, (std::vector<TerminalKey>{code('1'), code('9'), code('9'), code('9')})) << c.name;
    typed.pasted.clear();
    send(c.key);
    readSlice(typed, at(2000));
    EXPECT_EQ(typed.keys, c.keys) << c.name << ": " << describe(typed.keys);
    EXPECT_TRUE(typed.pasted.empty()) << c.name;
    EXPECT_EQ(typed.stopRequested, c.stopRequested) << c.name;
    EXPECT_EQ(typed.suspendRequested, c.suspendRequested) << c.name;
  }
}

}  // namespace
