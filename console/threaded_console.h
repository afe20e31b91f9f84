#pragma once
// The console as the calendar sees it, and the hand-over between the calendar
// thread and a front end's main thread, which owns the window or terminal.
//
// The calendar thread calls the Console functions. The main thread feeds keys
// and stop requests in and takes out what it has to do: draw a newly published
// screen, show a message box, end the process. The threads share nothing but
// what this class guards with its mutex.
//
// Every wait of the calendar thread sleeps on one condition variable until
// something it waits for arrives: a key, a stop request, a box's answer. An
// idle calendar costs nothing, and a key reaches it at once.

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>

#include "console/console.h"
#include "console/message_box_request.h"
#include "screen/type_ahead_buffer.h"

// What the main thread has to do after a wake-up, in this order.
struct ConsoleWork {
  std::optional<int> exitStatus;  // end the process with this status
  bool displayChanged = false;    // the published screen or the cursor changed
  std::optional<MessageBoxRequest> messageBox;
};

class ThreadedConsole final : public Console {
 public:
  // `wakeMainThread` is called on the calendar thread, with the console's lock
  // held, whenever the main thread has new work; it returns false when the
  // wake-up could not be sent.
  explicit ThreadedConsole(std::function<bool()> wakeMainThread);

  // Console, for the calendar thread.
  Key takeKey() override;
  bool stopRequested() override;
  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shown) override;
  MessageBoxAnswer showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) override;
  void waitForInput(int pollMilliseconds) override;
  void sleepMilliseconds(int milliseconds) override;
  [[noreturn]] void exitProcess(int status) override;

  // For the main thread.
  void enterKey(Key key);  // dropped when the type-ahead buffer is full
  // Types these keys after any that wait, at the calendar's pace: each key
  // the calendar takes lets the next one into the type-ahead buffer, so none
  // is dropped however long the paste. Until the last is in, the buffer stays
  // full, and a key typed by hand meanwhile is dropped like any key pressed
  // while 15 wait. A stop request abandons what is left.
  void paste(std::span<const Key> keys);
  // Takes the pending work; when the display changed, copies the screen and
  // whether the cursor is shown into the arguments.
  ConsoleWork takeWork(TextScreen& screen, bool& cursorShown);
  void answerMessageBox(MessageBoxAnswer answer);

  // For any thread but the calendar's, signal handlers excepted.
  void requestStop();

 private:
  // Called with the lock held.
  void wakeMainThread();
  void movePastedKeysIn();

  std::function<bool()> wakeMainThread_;

  std::mutex mutex_;
  std::condition_variable changed_;  // a key, a stop request or a box's answer came
  TypeAheadBuffer typeAhead_;
  std::deque<Key> pasted_;  // pasted keys not yet in the type-ahead buffer
  bool stop_ = false;
  TextScreen screen_;
  bool cursorShown_ = false;
  bool displayChanged_ = false;
  bool wakePending_ = false;  // a wake-up was sent and its work not yet taken
  std::optional<MessageBoxRequest> messageBox_;
  std::optional<MessageBoxAnswer> messageBoxAnswer_;
  std::optional<int> exitStatus_;
};
