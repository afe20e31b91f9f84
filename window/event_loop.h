// SPDX-License-Identifier: MIT
#pragma once
// The program's one loop, on its one thread, and the Console that the
// calendar writes to. Each turn it takes SDL's events, the stop signals and
// the timers it set (the cursor's blink, the end of the calendar's pause),
// feeds the calendar what came and lets it run on, then draws what the
// calendar published, only when that changed; then it sleeps until the next
// event, signal or timer. It serves the report box beside the calendar's
// window without ever waiting for it. Keyboard events of the calendar's
// window never reach its event queue: KeyboardEvents takes them as SDL makes
// them.

#include <SDL.h>

#include <optional>

#include "dialogue/calendar_session.h"
#include "dialogue/console.h"
#include "screen/text_screen.h"
#include "window/clipboard_commands.h"
#include "window/input_wait.h"
#include "window/keyboard_events.h"
#include "window/report_box.h"
#include "window/screen_painter.h"
#include "window/window_command.h"
#include "window/window_sizing.h"

class EventLoop final : public Console {
 public:
  // `sizing` carries out the window commands that the keyboard gives;
  // `signalFd` reads SIGINT, SIGTERM and SIGHUP (-1: none). Takes over the
  // window's keyboard (see KeyboardEvents).
  EventLoop(SDL_Window* window, ScreenPainter& painter, WindowSizing& sizing, int signalFd);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Shows the window with a blank screen.
  void show();
  // Starts the calendar and serves the window until the calendar ends the
  // process.
  [[noreturn]] void run();

  // Console: called by the calendar while the loop lets it run on.
  void publishScreen(const TextScreen& screen) override;
  void showTextCursor(bool shown) override;
  void startPause(int milliseconds) override;
  void showReport(const ReportRequest& request) override;
  void closeReport() override;
  [[noreturn]] void exitProcess(int status) override;

 private:
  // A key combination that the window answers itself, from KeyboardEvents.
  void command(WindowCommand command);
  void handle(const SDL_Event& event);
  void takeStopSignals();
  void endPauseIfDue();
  void paintChanges();
  void blinkIfDue();
  // How long the loop may sleep: until the blink's next phase, the end of
  // the pause or the time a paste being read is given up, whichever comes
  // first; -1 when none is due.
  int sleepMilliseconds() const;

  SDL_Window* window_;
  ScreenPainter& painter_;
  WindowSizing& sizing_;
  int signalFd_;
  InputWait wait_;
  ReportBox box_;
  CalendarSession session_;
  ClipboardCommands clipboard_;
  KeyboardEvents keyboard_;

  TextScreen screen_;               // the screen as last published by the calendar
  bool cursorShown_ = false;        // the calendar wants the cursor
  bool displayChanged_ = false;     // the screen or the cursor changed since it was painted
  bool cursorLit_ = false;          // the blink phase: the underline is drawn
  Uint64 nextBlink_ = 0;            // SDL tick of the next blink toggle
  std::optional<Uint64> pauseEnd_;  // SDL tick at which the calendar's pause ends
};
