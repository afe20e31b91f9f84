// SPDX-License-Identifier: MIT
#pragma once
// The console state that every front end keeps, apart from its platform: the
// calendar's run, the screen and text cursor as the calendar last published
// them, the cursor's blink, the end of a pause, the report that is up, what
// changed since it was last drawn, and the earliest time anything is due. A
// front end's loop feeds in what the user did, lets the dialogue run on,
// draws what changed and sleeps until nextDeadline(); how it draws a report
// box (a window of its own, cells over the screen) is the front end's.
//
// Times come from `now`, the clock that the front end's wait sleeps on, to
// the nanosecond: a deadline met by the wait is due when the loop wakes,
// never a moment later.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "dialogue/calendar_session.h"
#include "dialogue/console.h"
#include "screen/text_screen.h"

// Where the cursor blinks, it is lit and dark for this long each, as in most
// desktop text fields: a question that waits wakes the loop twice a second,
// and for nothing else.
constexpr std::chrono::milliseconds BlinkPhase{500};

class HostedConsole final : public Console {
 public:
  using Clock = std::chrono::steady_clock;

  // `exit` ends the process with this status (a console that cannot end
  // its process returns, and the dialogue never runs again); `now` tells the
  // time; `cursorBlinks`: the front end draws the cursor itself and blinks
  // it (a terminal shows its own).
  HostedConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now, bool cursorBlinks);

  // Runs the dialogue up to its first wait.
  void start();

  // A key typed; dropped when 15 keys wait.
  void enterKey(Key key) { session_.enterKey(key); }
  // Types these keys in at the calendar's pace (CalendarSession::paste).
  void paste(std::span<const Key> keys) { session_.paste(keys); }
  std::size_t pastedKeysLeft() const { return session_.pastedKeysLeft(); }
  // The window was closed, a stop key pressed or a stop signal came.
  void requestStop() { session_.requestStop(); }
  // The button that answered the report that is up; only the first counts.
  void answerReport(ReportAnswer answer);

  // Ends the pause and turns the cursor's blink when their time has come.
  void passTime();
  // Lets the dialogue run on with what was fed in.
  void resume() { session_.resume(); }
  // While pasted keys wait to go in, the loop runs again without sleeping.
  bool pasteWaiting() const { return session_.pasteWaiting(); }
  // When passTime has something to do next: the blink's next turn while the
  // cursor blinks, is shown and no report is up, the end of a pause;
  // nothing when neither is due.
  std::optional<Clock::time_point> nextDeadline() const;

  const TextScreen& screen() const { return screen_; }
  // The calendar shows its text cursor (it waits for an answer).
  bool cursorShown() const { return cursorShown_; }
  // The cursor's underline is drawn now: shown by the calendar and lit.
  bool cursorLit() const { return cursorShown_ && cursorLit_; }
  // Whether the screen or the cursor's look changed since the last call.
  bool takeChanged();

  // The report up, if any; each report the calendar shows has a number of
  // its own, so that the next one is a new box even when its text repeats.
  const ReportRequest* report() const { return reportOpen_ ? &*report_ : nullptr; }
  std::uint64_t reportNumber() const { return reportNumber_; }
  // The report up was answered: it waits only for the dialogue to take it down.
  bool reportAnswered() const { return reportAnswered_; }

  // The calendar ended the run, with this status.
  bool ended() const { return exitStatus_.has_value(); }
  int exitStatus() const { return exitStatus_.value_or(-1); }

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
  bool cursorBlinks_;
  TextScreen screen_;  // as the calendar last published it
  bool cursorShown_ = false;
  bool cursorLit_ = true;  // the blink's phase
  Clock::time_point nextBlink_{};
  std::optional<Clock::time_point> pauseEnd_;
  bool changed_ = false;
  std::optional<ReportRequest> report_;
  bool reportOpen_ = false;
  bool reportAnswered_ = false;
  std::uint64_t reportNumber_ = 0;
  std::optional<int> exitStatus_;
  CalendarSession session_{*this};
};
