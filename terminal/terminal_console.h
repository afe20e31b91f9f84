// SPDX-License-Identifier: MIT
#pragma once
// The terminal's side of the calendar's host (host/calendar_host.h), apart
// from curses and the descriptors: what one read from the terminal gave
// goes in as the host's verbs, and the host's deadlines come out as poll()'s
// timeout. TerminalLoop reads the terminal and the signals, feeds them in
// here, resumes the dialogue, and draws what changed.

#include <chrono>
#include <cstdint>
#include <functional>

#include "host/calendar_host.h"
#include "screen/text_screen.h"
#include "terminal/terminal_keys.h"

class TerminalConsole {
 public:
  using Clock = std::chrono::steady_clock;

  // `exit` ends the process with this status, the terminal given back first;
  // `now` tells the time that pauses are measured in.
  explicit TerminalConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now = Clock::now);

  // Runs the dialogue up to its first wait.
  void start() { host_.start(); }

  // What one read from the terminal gave. While a box is up and unanswered,
  // keys go to the box alone; keys after its answer go to the calendar.
  // Ctrl+C is a stop request. Pasted keys go in as the window's paste does
  // (CalendarSession::paste), at the calendar's pace.
  void take(const TerminalInput& input);
  // While the screen cannot be shown (a terminal smaller than 80x25), keys
  // wait (CalendarHost::holdKeys). A stop request is taken meanwhile; a
  // paste is left out.
  void holdKeys(bool held) { host_.holdKeys(held); }
  // The terminal hung up, or a stop signal came. A box up goes when the
  // dialogue sees the stop, at the next resume().
  void requestStop() { host_.requestStop(); }

  // How long the loop may sleep from now on, in milliseconds, as poll()
  // takes it: until the pause's end, not at all while pasted keys wait to go
  // in, else until something comes (-1).
  int pollTimeout() const;
  // Ends the pause once its end has come.
  void endPauseIfDue() { host_.passTime(); }
  // Lets the dialogue run on with what was fed in.
  void resume() { host_.resume(); }

  // Whether anything to draw changed since the last call.
  bool takeChanged();
  const TextScreen& screen() const { return host_.screen(); }
  // The calendar's text cursor, never while a box covers the screen.
  bool cursorShown() const { return host_.cursorShown() && box() == nullptr; }
  // The box that is up, or null.
  const ReportDialog* box() const { return host_.box(); }

 private:
  std::function<Clock::time_point()> now_;
  CalendarHost host_;
  std::uint64_t drawnChanges_ = 0;  // the host's change count when last drawn
};
