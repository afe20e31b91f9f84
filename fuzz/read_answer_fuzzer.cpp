// SPDX-License-Identifier: MIT
// Arbitrary keys typed into the line input, for both kinds of answer.
//
// The answer typed so far is worked out here from the keys alone, by the rules
// of the line input: a character is appended when the longer answer is
// acceptable to validateAnswer, Backspace removes the last one, Tab feeds
// blanks up to the next multiple of eight, an answer holds at most 255
// characters, and Bell, the codes 10 to 12 and 28 to 31 and keys without a
// character add nothing. At every poll, that is after every key, the window
// must show the screen of the question with that answer typed as if nothing
// else had been, and Enter must return its conversion. Every answer kept must
// itself be acceptable, so that Backspace always leaves an answer with a value.
//
// Input: byte 0 picks the kind (bit 0), byte 1 the number of rows written
// above the question, byte 2 the length of the prompt (so that answers start
// anywhere on a row, at its very end included, and wrap and scroll). The rest
// are keys, one per poll: each byte is a one-code key, except that 0xFF and
// the byte after it make an extended key (even) or code 255 (odd). Enter ends
// one question and the next is asked below it; when the keys run out the
// window is closed, and the question must return leaving its screen as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogue/read_answer.h"

namespace {

constexpr std::size_t MaximumAnswer = 255;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "read_answer_fuzzer: %s\n", what);
  std::abort();
}

// Field by field, and the cells (three bytes each, no padding) in one piece:
// this runs after every key.
bool sameScreen(const TextScreen& a, const TextScreen& b) {
  static_assert(sizeof(Cell) == 3);
  return std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0 && a.cursorRow == b.cursorRow &&
         a.cursorColumn == b.cursorColumn && a.cursorHeld == b.cursorHeld && a.printTop == b.printTop &&
         a.printBottom == b.printBottom && a.textColour == b.textColour;
}

void checkScreens(const TextScreen& actual, const TextScreen& expected, const char* what) {
  if (sameScreen(actual, expected)) return;
  std::fprintf(stderr,
               "read_answer_fuzzer: %s\n-- shown (cursor %d,%d held %d):\n%s-- expected (cursor %d,%d held %d):\n%s",
               what, actual.cursorRow, actual.cursorColumn, actual.cursorHeld, screenText(actual).c_str(),
               expected.cursorRow, expected.cursorColumn, expected.cursorHeld, screenText(expected).c_str());
  std::abort();
}

// The answer as the keys so far make it, and the screen it must give.
struct AnswerModel {
  AnswerKind kind = AnswerKind::Number;
  TextScreen questionScreen;  // the screen when the question began waiting
  std::string text;
  bool ended = false;  // Enter was pressed

  void append(char c) {
    if (text.size() == MaximumAnswer) return;
    AnswerValue ignored;
    if (validateAnswer(text + c, kind, ignored)) text += c;
  }

  void apply(Key key) {
    if (key.kind != KeyKind::OneCode) return;
    switch (key.code) {
      case 13:
        ended = true;
        break;
      case 8:
        if (!text.empty()) {
          text.pop_back();
          AnswerValue ignored;
          check(validateAnswer(text, kind, ignored), "a beginning of an acceptable answer is refused");
        }
        break;
      case 9:
        for (std::size_t blanks = 8 - text.size() % 8; blanks > 0; --blanks) append(' ');
        break;
      case 7:
      case 10:
      case 11:
      case 12:
      case 28:
      case 29:
      case 30:
      case 31:
        break;
      default:
        append(static_cast<char>(key.code));
    }
  }

  // The question's screen with the answer typed on it, one character at a
  // time. Kept from one key to the next: a longer answer is typed on further,
  // a shorter one typed anew.
  const TextScreen& expectedScreen() {
    if (!typedValid || text.compare(0, typed.size(), typed) != 0) {
      expected = questionScreen;
      typed.clear();
      typedValid = true;
    }
    for (std::size_t i = typed.size(); i < text.size(); ++i) {
      writeText(expected, std::string_view(&text[i], 1));
    }
    typed = text;
    return expected;
  }

 private:
  TextScreen expected;
  std::string typed;  // the answer that `expected` shows
  bool typedValid = false;
};

// Drives the line input as a front end's loop would, typing the input's keys
// one per wait for a key, and checks the window at every wait.
class KeyConsole final : public Console {
 public:
  KeyConsole(const std::uint8_t* keys, std::size_t size) : keys_(keys), size_(size) {}

  AnswerModel* model = nullptr;
  bool cursorShown = false;
  bool keysLeft() const { return next_ < size_; }

  // Asks one question on `run` and answers it with the keys that are left;
  // when they run out, the window is closed.
  AnswerValue answer(CalendarRun& run, AnswerKind kind) {
    Task<AnswerValue> question = readAnswer(run, kind);
    question.start();
    while (!question.done()) {
      check(!run.ended, "the line input ended the program");
      switch (run.waitingFor) {
        case RunWait::KeyOrStop:
          // The line input waits once after dealing with each key: the
          // window must show the answer then.
          checkShownAnswer();
          typeNextKey(run);
          break;
        case RunWait::Pause:
          // A bell pauses it, after publishing the screen when it changed.
          checkShownAnswer();
          run.pauseOver = true;
          break;
        case RunWait::Report:
        case RunWait::Nothing:
        case RunWait::End:
          check(false, "the line input waits for something other than a key or a pause's end");
      }
      resumeRun(run);
    }
    return question.result();
  }

  void publishScreen(const TextScreen& screen) override { shown_ = screen; }
  void showTextCursor(bool shown) override { cursorShown = shown; }
  void startPause(int) override {}
  void showReport(const ReportRequest&) override { check(false, "a report box came up while an answer was typed"); }
  void closeReport() override { check(false, "a report box was taken down while an answer was typed"); }
  void exitProcess(int) override { check(false, "the line input ended the program"); }

 private:
  void typeNextKey(CalendarRun& run) {
    if (next_ >= size_) {
      run.stopRequest = true;
      return;
    }
    Key key = oneCodeKey(keys_[next_++]);
    if (key.code == 0xFF && next_ < size_) {
      const std::uint8_t choice = keys_[next_++];
      if (choice % 2 == 0) key = extendedKey();
    }
    model->apply(key);
    check(run.typeAhead.push(key), "the line input waits for a key while 15 are waiting");
  }

  void checkShownAnswer() {
    check(cursorShown, "the text cursor is hidden while the answer is typed");
    checkScreens(shown_, model->expectedScreen(), "the window shows another answer than the one typed");
  }

  const std::uint8_t* keys_;
  std::size_t size_;
  std::size_t next_ = 0;
  TextScreen shown_;  // a blank window until the first screen is published
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const AnswerKind kind = (data[0] & 1) != 0 ? AnswerKind::Text : AnswerKind::Number;
  const int rowsAbove = data[1] % 30;
  const std::size_t promptLength = data[2] % 100;

  KeyConsole console(data + 3, size - 3);
  CalendarRun run(console);
  clearScreen(run.screen);
  for (int row = 0; row < rowsAbove; ++row) writeLine(run.screen, "earlier output");
  std::string prompt;
  while (prompt.size() < promptLength) prompt += "year? ";
  prompt.resize(promptLength);

  do {
    writeText(run.screen, prompt);
    AnswerModel model;
    model.kind = kind;
    model.questionScreen = run.screen;
    console.model = &model;
    const AnswerValue value = console.answer(run, kind);
    check(!console.cursorShown, "the text cursor stays on after the answer");

    TextScreen expected = model.expectedScreen();
    if (!model.ended) {
      check(run.stopRequest, "the line input returned without Enter or a stop request");
      checkScreens(run.screen, expected, "a stop request changed the screen");
      break;
    }
    writeLine(expected);
    checkScreens(run.screen, expected, "Enter left another screen than the answer and a line end");
    AnswerValue conversion;
    check(validateAnswer(model.text, kind, conversion), "the answer kept is not acceptable");
    if (kind == AnswerKind::Number) {
      check(std::memcmp(&value.number, &conversion.number, sizeof(float)) == 0,
            "the number returned is not the conversion of the answer");
    } else {
      check(value.text.view() == conversion.text.view(), "the text returned is not that of the answer");
    }
  } while (console.keysLeft());
  return 0;
}
