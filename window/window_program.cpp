// SPDX-License-Identifier: MIT
// The program's one thread owns the window and runs the calendar inside its
// event loop. SIGINT, SIGTERM and SIGHUP wake the loop through a descriptor
// that it polls beside the X connection.

#include "window/window_program.h"

#include <SDL.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "posix/stop_signals.h"
#include "window/event_loop.h"
#include "window/screen_painter.h"
#include "window/window_setup.h"
#include "window/window_sizing.h"
#include "window/x11_compose_cache.h"
#include "window/x11_errors.h"
#include "window/x11_window_background.h"

namespace {

// Installs the stop signals' handlers and returns the descriptor that wakes
// the loop for them (posix/stop_signals.h). First thing, before the window
// library reaches for the display: start-up can hang there (an X server
// that answers nothing, Xlib reading an endless file), and a stop then still
// ends the program through the handler's grace. Without a descriptor the
// signals keep their default action: they still end the program, only not
// with status 0.
int takeOverStopSignals() {
  sigset_t none;
  sigemptyset(&none);
  const int signalFd = openStopSignalFd(none);
  if (signalFd < 0) {
    const sigset_t stops = stopSignalSet();
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
  }
  return signalFd;
}

}  // namespace

int runInWindow(const WindowOptions& options) {
  const int signalFd = takeOverStopSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The library asks the session bus for an input method. Without a session
  // bus, D-Bus would launch one of its own for us (a process that outlives the
  // program, and a fork before the first frame): there is none, so say so.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  keepComposeCache();
  catchLostDisplay();

  const OpenedWindow opened = openWindow(options);
  SDL_Window* window = opened.window;
  if (window == nullptr && opened.unusableDepth != 0) {
    std::fprintf(stderr,
                 "perpetual-calendar: cannot draw on a display of colour depth %d: "
                 "run it in this terminal with --terminal\n",
                 opened.unusableDepth);
    return 1;
  }
  if (window == nullptr) {
    std::fputs(
        "perpetual-calendar: no display found: run it in a graphical session, set DISPLAY, "
        "or run it in this terminal with --terminal\n",
        stderr);
    return 1;
  }
  ScreenPainter painter(window, clearWindowToBlack(window));
  handleXErrors();

  WindowSizing sizing(window, opened.scale);
  EventLoop loop(window, painter, sizing, signalFd);
  if (options.fullscreen) sizing.toggleFullscreen();
  loop.show();  // the window is up before the calendar starts
  loop.run();
}
