// SPDX-License-Identifier: MIT
#pragma once
// The program's one loop in its window, on its one thread. Each turn it
// takes the X server's events and the stop signals, feeds the calendar what
// came (host/calendar_host.h) and lets it run on, then draws what
// changed, only that; then it sleeps in ppoll() on the X connection, the
// signals and a paste's connection until one of them has something or the
// next deadline (the cursor's blink, the end of a pause, a silent clipboard
// owner's time) comes, to the nanosecond. It serves the report box beside
// the calendar's window without ever waiting for it.

#include <chrono>
#include <cstdint>
#include <string>

#include "desktop/screen_painter.h"
#include "host/calendar_host.h"
#include "x11/clipboard_commands.h"
#include "x11/report_box.h"
#include "x11/window_mouse.h"
#include "x11/window_sizing.h"
#include "x11/x11_display.h"
#include "x11/x11_drawing.h"
#include "x11/x11_input.h"

class WindowLoop {
 public:
  // `window`: the calendar's window, made and not yet mapped, width x
  // height; `input` reads its keys; `sizing` carries out the commands that
  // the keyboard gives; `signalFd` reads SIGINT, SIGTERM and SIGHUP (-1:
  // none).
  WindowLoop(const X11Display& x, Window window, int width, int height, X11Input& input, WindowSizing& sizing,
             int signalFd);
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Maps the window, starts the calendar and serves the window until the
  // calendar ends the process.
  [[noreturn]] void run();

 private:
  void takeEvents();
  void handle(XEvent& event);
  void handleWindowEvent(XEvent& event);
  void takeKey(XKeyEvent& event);
  void takeStopSignals();
  void draw();
  // Opens, replaces or takes down the report box's window as the calendar
  // has the report.
  void followReport();
  void wait();

  const X11Display& x_;
  Window window_;
  X11Input& input_;
  WindowSizing& sizing_;
  int signalFd_;
  X11Canvas canvas_;
  ScreenPainter painter_;
  CalendarHost console_;
  ReportBox box_;
  ClipboardCommands clipboard_;
  WindowMouse mouse_;
  std::uint64_t boxWindowReport_ = 0;  // the number of the report whose window is up
  std::uint64_t drawnChanges_ = 0;     // the host's change count when last drawn
  bool viewable_ = false;              // the window is mapped and can be seen
  bool mappedOnce_ = false;
  bool drawDue_ = false;         // the window was cleared or uncovered
  bool exposedOnce_ = false;     // the window was shown
  Time lastTime_ = CurrentTime;  // of the latest event that carried one
  std::string keyText_;          // a press's text, kept between its lookup and its translation
  // What the last wait found to read: the X connection, the signals.
  bool connectionReadable_ = true;
  bool signalsReadable_ = true;
};
