#include "console/threaded_console.h"

#include <chrono>
#include <utility>

ThreadedConsole::ThreadedConsole(std::function<bool()> wakeMainThread) : wakeMainThread_(std::move(wakeMainThread)) {}

Key ThreadedConsole::takeKey() {
  const std::lock_guard lock(mutex_);
  const Key key = typeAhead_.take();
  movePastedKeysIn();
  return key;
}

bool ThreadedConsole::stopRequested() {
  const std::lock_guard lock(mutex_);
  return stop_;
}

void ThreadedConsole::publishScreen(const TextScreen& screen) {
  const std::lock_guard lock(mutex_);
  screen_ = screen;
  displayChanged_ = true;
  wakeMainThread();
}

void ThreadedConsole::showTextCursor(bool shown) {
  const std::lock_guard lock(mutex_);
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  displayChanged_ = true;
  wakeMainThread();
}

// Only the front end's main thread may show a box: hand the request
// to the main thread and wait for the button it reports, or for a stop.
MessageBoxAnswer ThreadedConsole::showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) {
  const MessageBoxAnswer refusal = buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  std::unique_lock lock(mutex_);
  if (stop_) return refusal;  // the calendar stops next: no box for a moment
  messageBox_.emplace(title, text, buttons);
  messageBoxAnswer_.reset();
  wakeMainThread();
  changed_.wait(lock, [this] { return messageBoxAnswer_.has_value() || stop_; });
  // After a stop request the calendar stops next, and the box goes with the process.
  if (!messageBoxAnswer_) return refusal;
  return *std::exchange(messageBoxAnswer_, std::nullopt);
}

void ThreadedConsole::waitForInput(int) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return typeAhead_.count > 0 || stop_; });
}

void ThreadedConsole::sleepMilliseconds(int milliseconds) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stop_; });
}

// The main thread closes the window or terminal and ends the process; this thread only
// waits for that. Nothing here is ever destroyed, so the wait cannot hold up
// the exit.
void ThreadedConsole::exitProcess(int status) {
  std::unique_lock lock(mutex_);
  if (!exitStatus_) exitStatus_ = status;
  wakeMainThread();
  for (;;) changed_.wait(lock);
}

void ThreadedConsole::enterKey(Key key) {
  {
    const std::lock_guard lock(mutex_);
    if (!typeAhead_.push(key)) return;  // a dropped key wakes nobody
  }
  changed_.notify_all();
}

void ThreadedConsole::paste(std::span<const Key> keys) {
  {
    const std::lock_guard lock(mutex_);
    if (stop_) return;
    pasted_.insert(pasted_.end(), keys.begin(), keys.end());
    movePastedKeysIn();
  }
  changed_.notify_all();
}

void ThreadedConsole::requestStop() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    pasted_.clear();
  }
  changed_.notify_all();
}

ConsoleWork ThreadedConsole::takeWork(TextScreen& screen, bool& cursorShown) {
  const std::lock_guard lock(mutex_);
  wakePending_ = false;
  ConsoleWork work;
  work.exitStatus = exitStatus_;
  if (displayChanged_) {
    screen = screen_;
    cursorShown = cursorShown_;
    displayChanged_ = false;
    work.displayChanged = true;
  }
  work.messageBox = std::exchange(messageBox_, std::nullopt);
  return work;
}

void ThreadedConsole::answerMessageBox(MessageBoxAnswer answer) {
  {
    const std::lock_guard lock(mutex_);
    messageBoxAnswer_ = answer;
  }
  changed_.notify_all();
}

// Taking a key frees one place, so the calendar thread itself moves the
// next pasted key in: a paste never wakes the main thread.
void ThreadedConsole::movePastedKeysIn() {
  while (!pasted_.empty() && typeAhead_.push(pasted_.front())) pasted_.pop_front();
}

// One wake-up at a time: the main thread takes all pending work at once.
void ThreadedConsole::wakeMainThread() {
  if (wakePending_) return;
  wakePending_ = true;
  // A wake-up that could not be sent must not leave the flag set, or the main
  // thread would never hear from the calendar again.
  if (!wakeMainThread_()) wakePending_ = false;
}
