#include "window/window_console.h"

#include <chrono>
#include <thread>
#include <utility>

WindowConsole::WindowConsole(std::function<void()> wakeMainThread)
    : wakeMainThread_(std::move(wakeMainThread)) {}

Key WindowConsole::takeKey() {
  const std::lock_guard lock(mutex_);
  return typeAhead_.take();
}

bool WindowConsole::stopRequested() { return stop_.load(); }

// The calendar publishes its screen before every wait, that is every 10 ms
// while a question waits; an unchanged screen must cost a comparison only and
// must not wake the main thread.
void WindowConsole::publishScreen(const TextScreen& screen) {
  bool wake = false;
  {
    const std::lock_guard lock(mutex_);
    screen_ = screen;
    displayChanged_ = true;
    wake = needsWake();
  }
  if (wake) wakeMainThread_();
}

void WindowConsole::showTextCursor(bool shown) {
  bool wake = false;
  {
    const std::lock_guard lock(mutex_);
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    displayChanged_ = true;
    wake = needsWake();
  }
  if (wake) wakeMainThread_();
}

// Only the thread that made the window may show a box on it: hand the request
// to the main thread and wait for the button it reports.
MessageBoxAnswer WindowConsole::showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) {
  std::unique_lock lock(mutex_);
  messageBox_ = MessageBoxRequest{title, text, buttons};
  messageBoxAnswer_.reset();
  const bool wake = needsWake();
  lock.unlock();
  if (wake) wakeMainThread_();
  lock.lock();
  answered_.wait(lock, [this] { return messageBoxAnswer_.has_value(); });
  const MessageBoxAnswer answer = *messageBoxAnswer_;
  messageBoxAnswer_.reset();
  return answer;
}

void WindowConsole::sleepMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The main thread closes the window and ends the process; this thread only
// waits for that. Nothing here is ever destroyed, so the wait cannot hold up
// the exit.
void WindowConsole::exitProcess(int status) {
  std::unique_lock lock(mutex_);
  if (!endStatus_) endStatus_ = status;
  const bool wake = needsWake();
  lock.unlock();
  if (wake) wakeMainThread_();
  lock.lock();
  for (;;) answered_.wait(lock);
}

void WindowConsole::enterKey(Key key) {
  const std::lock_guard lock(mutex_);
  typeAhead_.push(key);
}

void WindowConsole::requestStop() { stop_.store(true); }

ConsoleWork WindowConsole::takeWork(TextScreen& screen, bool& cursorShown) {
  const std::lock_guard lock(mutex_);
  wakePending_ = false;
  ConsoleWork work;
  work.endStatus = endStatus_;
  if (displayChanged_) {
    screen = screen_;
    cursorShown = cursorShown_;
    displayChanged_ = false;
    work.displayChanged = true;
  }
  work.messageBox = std::exchange(messageBox_, std::nullopt);
  return work;
}

void WindowConsole::answerMessageBox(MessageBoxAnswer answer) {
  {
    const std::lock_guard lock(mutex_);
    messageBoxAnswer_ = answer;
  }
  answered_.notify_all();
}

bool WindowConsole::needsWake() { return !std::exchange(wakePending_, true); }
