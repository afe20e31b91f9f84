// SPDX-License-Identifier: MIT
// The program's one thread owns the window and runs the calendar inside its
// loop. SIGINT, SIGTERM and SIGHUP wake the loop through a descriptor that
// it polls beside the Wayland connection.

#include "wayland/window_program.h"

#include <clocale>
#include <csignal>
#include <cstdio>

#include "desktop/screen_placement.h"
#include "desktop/window_placement.h"
#include "messages/no_display.h"
#include "os/stop_signals.h"
#include "wayland/wayland_display.h"
#include "wayland/window_loop.h"

int runOnWayland(const WindowOptions& options) {
  // As the X11 window does: first thing, so that a compositor that never
  // answers still lets a stop end the program.
  const int signalFd = takeOverStopSignals();
  // A client that closes its end of a copy's pipe before reading it makes
  // the write fail, never end the program.
  std::signal(SIGPIPE, SIG_IGN);
  // The locale's character type names the compose table.
  const char* locale = std::setlocale(LC_CTYPE, "");
  if (locale == nullptr) locale = std::setlocale(LC_CTYPE, "C");

  WaylandDisplay* display = openWaylandDisplay();
  if (display == nullptr) {
    std::fputs(NoDisplayMessage, stderr);
    return 1;
  }
  // The scale asked for, as far as the largest output holds it; a
  // compositor's frame is its own, drawn around the window.
  int scale = options.scale;
  if (const auto room = display->largestRoom()) {
    scale = fittingScale(options.scale, ScreenRect{0, 0, room->first, room->second}, FrameExtents{});
  }
  WaylandLoop loop(*display, scale, options.fullscreen, locale, signalFd);
  loop.run();
}
