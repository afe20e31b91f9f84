// SPDX-License-Identifier: MIT
#pragma once
// The terminal's side of the dialogue, apart from curses and the descriptors:
// the console state that every front end keeps (dialogue/hosted_console.h),
// the report box drawn over the screen while one is up, and the keys held
// while the screen cannot be shown; it sends each key to the box or to the
// calendar. TerminalLoop reads the terminal and the signals, feeds them in
// here, resumes the dialogue, and draws what changed.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "dialogue/hosted_console.h"
#include "dialogue/report_dialog.h"
#include "screen/text_screen.h"
#include "terminal/terminal_keys.h"

class TerminalConsole {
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
  const TextScreen& screen() const { return hosted_.screen(); }
  // The calendar's text cursor, never while a box covers the screen.
  bool cursorShown() const { return hosted_.cursorShown() && box() == nullptr; }
  // The box that is up, or null.
  const ReportDialog* box() const { return hosted_.report() != nullptr ? &box_ : nullptr; }

 private:
  void takeKey(const TerminalKey& key);
  // Starts the box for a report that came since the last call.
  void followReport();

  std::function<Clock::time_point()> now_;
  HostedConsole hosted_;
  ReportDialog box_;
  std::uint64_t boxReport_ = 0;  // the number of the report the box shows
  bool boxChanged_ = false;      // the box's focus moved
  bool holdingKeys_ = false;
  std::vector<TerminalKey> heldKeys_;
};
