#pragma once
// A scripted console for running the calendar headlessly.
//
// Keys arrive while the calendar waits, as a person types while the program
// waits: every poll that waitForInput makes while nothing is waiting, and
// every sleep, delivers the next item of the script (a key, a burst of keys,
// or a stop request) into the 15-key type-ahead buffer. Time is virtual:
// waiting only advances a clock, by a whole poll or sleep, or by less for an
// item that arrives partway through a wait for input, which ends the wait. Message boxes take
// their answers from a list and are recorded. exitProcess throws ProgramEnded,
// and a run that keeps waiting after the script is used up throws
// ScriptExhausted, so a test can look at the screen where the program waits.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "screen/type_ahead_buffer.h"

struct ProgramEnded {
  int status;
};
struct ScriptExhausted {};

struct RecordedMessageBox {
  std::string title;
  std::string text;
  MessageBoxButtons buttons;
  std::string screenBehind;  // what the window showed when the box came up
};

class FakeConsole : public Console {
 public:
  // Each character of `keys` becomes a one-code key of its own, arriving one
  // per sleep.
  FakeConsole& type(std::string_view keys);
  // One key arriving alone.
  FakeConsole& press(Key key);
  // One key arriving this many milliseconds into the next poll or sleep, as
  // from the window's thread while the calendar waits.
  FakeConsole& pressAfter(int milliseconds, Key key);
  // Keys that all arrive during one sleep; those beyond 15 waiting are dropped.
  FakeConsole& burst(std::string_view keys);
  // Polls or sleeps that pass with nothing typed.
  FakeConsole& idle(int sleeps);
  // The user closes the window.
  FakeConsole& requestStop();
  // Answers for the next message boxes, in order.
  FakeConsole& answer(MessageBoxAnswer answer);

  // How many polls or sleeps pass after the script is used up before
  // ScriptExhausted.
  int sleepsAfterScript = 3;
  // Called at every poll or sleep, before its script item arrives.
  std::function<void()> onSleep;

  // What the window shows now.
  const TextScreen& shown() const { return shownScreen; }
  std::string shownText() const { return screenText(shownScreen); }
  std::vector<std::string> shownLines() const;
  bool textCursorShown() const { return cursorShown; }
  const std::vector<RecordedMessageBox>& messageBoxes() const { return boxes; }
  std::int64_t clockMilliseconds() const { return clock; }
  std::int64_t publishCount() const { return publishes; }
  bool scriptUsedUp() const { return script.empty(); }
  int keysDropped() const { return dropped; }

  Key takeKey() override;
  bool stopRequested() override;
  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shownNow) override;
  MessageBoxAnswer showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) override;
  void waitForInput(int pollMilliseconds) override;
  void sleepMilliseconds(int milliseconds) override;
  [[noreturn]] void exitProcess(int status) override;

 private:
  struct ScriptItem {
    std::vector<Key> keys;
    bool stop = false;
    int arrivesAfter = -1;  // milliseconds into its wait; -1: at the end of it
  };
  void deliverNextItem();
  std::deque<ScriptItem> script;
  std::deque<MessageBoxAnswer> answers;
  TypeAheadBuffer buffer;
  bool stop = false;
  TextScreen shownScreen;
  bool cursorShown = false;
  std::vector<RecordedMessageBox> boxes;
  std::int64_t clock = 0;
  std::int64_t publishes = 0;
  int idleSleepsLeft = -1;
  int dropped = 0;
};

// How a scripted run ended.
struct RunOutcome {
  bool ended = false;  // through exitProcess
  int status = -1;     // its exit status
};

// Runs the calendar on `console` until it ends or waits past the script.
RunOutcome runScripted(FakeConsole& console);

struct CalendarRun;
RunOutcome runScripted(CalendarRun& run);
