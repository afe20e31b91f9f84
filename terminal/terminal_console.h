// SPDX-License-Identifier: MIT
#pragma once
// The terminal's side of the dialogue, apart from curses and the descriptors:
// it holds the calendar's run, keeps what the calendar last published, the
// report box while one is up and the end of a pause, and sends each key to the
// box or to the calendar. TerminalLoop reads the terminal and the signals,
// feeds them in here, resumes the dialogue, and draws what changed.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "dialogue/calendar_session.h"
#include "dialogue/console.h"
#include "dialogue/report_dialog.h"
#include "screen/text_screen.h"
#include "terminal/terminal_keys.h"

class TerminalConsole final : public Console {
 public:
  using Clock = std::chrono::steady_clock;

  // `exit` ends the process with this status, the terminal given back first;
  // `now` tells the time that pauses are measured in.
  explicit TerminalConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now = Clock::now);

  // Runs the dialogue up to its first wait.
  void start();

  // What one read from the terminal gave. While a box is up and unanswered,
  // keys go to the box alone; keys after its answer go to the calendar.
  // Ctrl+C is a stop request. Pasted keys go in as the window's paste does
  // (CalendarSession::paste), at the calendar's pace.
  void take(const TerminalInput& input);
  // While the screen cannot be shown (a terminal smaller than 80x25), keys
  // wait here instead of reaching the calendar or a box that nobody sees; at
  // most as many as the type-ahead buffer holds, later ones are dropped as a
  // key pressed while it is full. They go in, in order, once the screen is
  // shown again. A stop request is taken meanwhile; a paste is left out.
  void holdKeys(bool held);
  // The terminal hung up, or a stop signal came. A box up goes when the
  // dialogue sees the stop, at the next resume().
  void requestStop();

  // How long the loop may sleep from now on, in milliseconds, as poll()
  // takes it: until the pause's end, not at all while pasted keys wait to go
  // in, else until something comes (-1).
  int pollTimeout() const;
  // Ends the pause once its end has come.
  void endPauseIfDue();
  // Lets the dialogue run on with what was fed in.
  void resume();

  // Whether anything to draw changed since the last call.
  bool takeChanged();
  const TextScreen& screen() const { return screen_; }
  // The calendar's text cursor, never while a box covers the screen.
  bool cursorShown() const { return cursorShown_ && !boxOpen_; }
  // The box that is up, or null.
  const ReportDialog* box() const { return boxOpen_ ? &box_ : nullptr; }

  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shown) override;
  void startPause(int milliseconds) override;
  void showReport(const ReportRequest& request) override;
  void closeReport() override;
  void exitProcess(int status) override;

 private:
  void takeKey(const TerminalKey& key);

  std::function<void(int)> exit_;
  std::function<Clock::time_point()> now_;
  TextScreen screen_;  // as the calendar last published it
  bool cursorShown_ = false;
  ReportDialog box_;
  bool boxOpen_ = false;
  bool boxAnswered_ = false;  // the box waits only for the dialogue to take it down
  std::optional<Clock::time_point> pauseEnd_;
  bool changed_ = false;
  bool holdingKeys_ = false;
  std::vector<TerminalKey> heldKeys_;
  CalendarSession session_{*this};
};
