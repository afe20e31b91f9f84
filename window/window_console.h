// SPDX-License-Identifier: MIT
#pragma once
// The window's side of the dialogue, apart from X11: it holds the calendar's
// run, keeps what the calendar last published, the cursor's blink, the end of
// a pause and the report that is up, and takes what the user did. The loop
// (window/window_loop.h) reads the X server and the signals, feeds them in
// here, lets the dialogue run on, and draws what changed.
//
// Times come from `now`, the clock that the loop's wait sleeps on (the
// monotonic clock), to the nanosecond: a deadline met by the wait is due
// when the loop wakes, never a moment later.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "dialogue/calendar_session.h"
#include "dialogue/console.h"
#include "screen/text_screen.h"
#include "window/key_translation.h"

// The cursor is lit and dark for this long each, as in most desktop text
// fields: a question that waits wakes the loop twice a second, and for
// nothing else.
constexpr std::chrono::milliseconds BlinkPhase{500};

class WindowConsole final : public Console {
 public:
  using Clock = std::chrono::steady_clock;

  // `exit` ends the process with this status; `now` tells the time.
  explicit WindowConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now = Clock::now);

  // Runs the dialogue up to its first wait.
  void start();

  // What one key press gave: its keys go to the calendar, a stop request
  // ends its run. (Window commands are the loop's.)
  void take(const KeyboardInput& input);
  // Types these keys in at the calendar's pace (CalendarSession::paste).
  void paste(std::span<const Key> keys);
  // The window was closed, a stop key pressed or a stop signal came.
  void requestStop();
  // The button that answered the report that is up.
  void answerReport(ReportAnswer answer);

  // Ends the pause and turns the cursor's blink when their time has come.
  void passTime();
  // Lets the dialogue run on with what was fed in.
  void resume();
  // While pasted keys wait to go in, the loop runs again without sleeping.
  bool pasteWaiting() const { return session_.pasteWaiting(); }
  // When passTime has something to do next: the blink's next turn while the
  // cursor is shown, the end of a pause; nothing when neither is due.
  std::optional<Clock::time_point> nextDeadline() const;

  const TextScreen& screen() const { return screen_; }
  // The cursor's underline is drawn now: shown by the calendar and lit.
  bool cursorLit() const { return cursorShown_ && cursorLit_; }
  // Whether the screen or the cursor's look changed since the last call.
  bool takeChanged();

  // The report up, if any; each report the calendar shows has a number of
  // its own, so that the next one is a new box even when its text repeats.
  const ReportRequest* report() const { return reportOpen_ ? &*report_ : nullptr; }
  std::uint64_t reportNumber() const { return reportNumber_; }

  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shown) override;
  void startPause(int milliseconds) override;
  void showReport(const ReportRequest& request) override;
  void closeReport() override;
  void exitProcess(int status) override;

 private:
  void restartBlink();

  std::function<void(int)> exit_;
  std::function<Clock::time_point()> now_;
  TextScreen screen_;  // as the calendar last published it
  bool cursorShown_ = false;
  bool cursorLit_ = false;  // the blink's phase
  Clock::time_point nextBlink_{};
  std::optional<Clock::time_point> pauseEnd_;
  bool changed_ = false;
  std::optional<ReportRequest> report_;
  bool reportOpen_ = false;
  bool reportAnswered_ = false;  // the report waits only for the dialogue to take it down
  std::uint64_t reportNumber_ = 0;
  CalendarSession session_{*this};
};
