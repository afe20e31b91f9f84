// SPDX-License-Identifier: MIT
#pragma once
// The program's one loop in the terminal: it sleeps in poll() on standard
// input and on the signals, with the calendar's pause, the escape delay and
// a paste's quiet gap as its only timeouts; feeds the keys and stop requests in, lets the
// dialogue run on, then draws what changed. Input is taken one slice per
// round, so that the signals and a stop are looked at between two slices of
// a paste however long it is. The only caller of curses once the terminal is
// open.

#include <chrono>
#include <span>

#include "terminal/key_reader.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_view.h"

class TerminalLoop {
 public:
  // `signalFd` reads the stop signals, SIGWINCH and SIGTSTP.
  explicit TerminalLoop(int signalFd);

  // Starts the calendar and serves the terminal until the calendar ends the
  // process.
  [[noreturn]] void run();

 private:
  int pollTimeout() const;
  void takeSignals();
  void suspend();
  void sizeChanged();
  void takeAll(std::span<const TerminalInput> inputs);
  bool drawDeferred() const;
  void draw();

  // At most this long between two drawings while input streams in.
  static constexpr std::chrono::milliseconds FrameInterval{16};

  int signalFd_;
  TerminalView view_;
  KeyReader keys_;
  TerminalConsole console_;
  bool inputOpen_ = true;  // the terminal has not hung up
  bool redraw_ = false;    // the view must be drawn again, whatever the calendar did
  std::chrono::steady_clock::time_point lastDraw_{};
};
