// SPDX-License-Identifier: MIT
#pragma once
// The program's one loop in its window, on its one thread. Each turn it
// takes the window's messages, feeds the calendar what came
// (host/calendar_host.h) and lets it run on, then draws what changed, only
// that; then it sleeps in MsgWaitForMultipleObjectsEx until a message comes
// or the next deadline (the cursor's blink, the end of a pause) does: two
// wake-ups a second while a question waits, none otherwise.
//
// A report is a message box of Windows' own (win32/report_box.h), shown
// from the loop: while it is up, its modal loop serves the calendar's
// window too, which paints and ends the program as it does in this loop.
// Closing the window (its close button, Alt+F4 from the system menu),
// Ctrl+Break and the end of the user's session end the program at once
// with status 0.

#include <cstdint>

#include "desktop/screen_painter.h"
#include "host/calendar_host.h"
#include "win32/clipboard.h"
#include "win32/dib_canvas.h"
#include "win32/window_sizing.h"
#include "win32/windows_headers.h"

class WindowLoop {
 public:
  // `window`: the calendar's window, made and not yet shown, its client
  // area width x height; `sizing` carries out the commands that the
  // keyboard gives.
  WindowLoop(HWND window, int width, int height, WindowSizing& sizing);
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Shows the window, starts the calendar and serves the window until the
  // calendar ends the process.
  [[noreturn]] void run(int show);

  // The window's messages, from its window procedure.
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void takeMessages();
  void takeKey(const MSG& message);
  void draw();
  // Shows the report up, if it has no box yet, and hands the calendar its
  // answer; true when it did.
  bool followReport();
  void wait();

  HWND window_;
  WindowSizing& sizing_;
  DibCanvas canvas_;
  ScreenPainter painter_;
  CalendarHost host_;
  ClipboardCommands clipboard_;
  std::uint64_t boxReport_ = 0;     // the number of the last report shown in a box
  std::uint64_t drawnChanges_ = 0;  // the host's change count when last drawn
  bool drawDue_ = false;            // the window was cleared or uncovered
};

// The window procedure of the calendar's window class: hands the messages
// to the loop that owns the window (GWLP_USERDATA).
LRESULT CALLBACK calendarWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
