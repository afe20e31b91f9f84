// SPDX-License-Identifier: MIT
#pragma once
// The program's one loop on a Wayland compositor, on its one thread. Each
// turn it dispatches what the compositor sent (keys go to the host as they
// come), takes the stop signals, the keys that repeat, the compositor's
// configures and the size commands, lets the calendar run on, paints what
// changed and shows it (wayland/shm_surface.h), the cursor's blink as a
// subsurface's restack (wayland/cursor_overlay.h), copies and pastes; then it
// sleeps in ppoll() on the Wayland connection, the signals and a paste's
// pipe until one of them has something or the next deadline (the cursor's
// blink, the end of a pause, a repeat, a silent paste's end) comes. It
// serves the report box beside the calendar's window without ever waiting
// for it.

#include <chrono>
#include <cstdint>
#include <optional>

#include "desktop/scale_steps.h"
#include "desktop/screen_painter.h"
#include "host/calendar_host.h"
#include "wayland/clipboard.h"
#include "wayland/cursor_overlay.h"
#include "wayland/report_box.h"
#include "wayland/shm_surface.h"
#include "wayland/toplevel_window.h"
#include "wayland/wayland_display.h"
#include "wayland/wayland_seat.h"

class WaylandLoop final : public SeatListener {
 public:
  // The window opens at `scale` (fitted to the outputs) and fullscreen as
  // `options` ask; `signalFd` reads SIGINT, SIGTERM and SIGHUP (-1: none).
  WaylandLoop(WaylandDisplay& display, int scale, bool fullscreen, const char* locale, int signalFd);
  WaylandLoop(const WaylandLoop&) = delete;
  WaylandLoop& operator=(const WaylandLoop&) = delete;

  // Starts the calendar and serves the window until the calendar ends the
  // process.
  [[noreturn]] void run();

  void keyPressed(wl_surface* surface, const PressedKey& press, bool repeated) override;
  void leftButton(wl_surface* surface, int x, int y, bool pressed) override;

 private:
  // Dispatches what the last wait read from the compositor.
  void dispatch();
  void takeStopSignals();
  // The compositor's configure, the outputs' scale and the size commands.
  void followWindow();
  void applyCommands();
  void draw();
  // Paints the screen without the cursor, and the cursor's cell lit for the
  // overlay (wayland/cursor_overlay.h).
  void paintOverlaid(const TextScreen& screen);
  void followReport();
  void wait();

  WaylandDisplay& display_;
  int signalFd_;
  Toplevel window_;
  ShmSurface pixels_;
  ScreenPainter painter_;
  CursorOverlay cursor_;
  TextScreen overlaidScreen_;  // the screen whose cursor the overlay holds
  CalendarHost host_;
  WaylandReportBox box_;
  WaylandSeat seat_;
  WaylandClipboard clipboard_;
  SizeCommandQueue commands_;
  int startingScale_ = 1;
  ScreenSize wanted_;   // the logical size the program chose
  ScreenSize size_;     // the logical size shown
  int bufferScale_ = 1;
  std::uint64_t drawnChanges_ = 0;
  std::uint64_t boxReport_ = 0;  // the number of the report whose box is up
  bool drawDue_ = true;
  bool configureTaken_ = false;  // a configure was acknowledged this turn
  bool signalsReadable_ = true;
};
