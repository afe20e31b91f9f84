// The main thread owns the window and its event loop; the calendar runs on a
// thread beside it, and a third thread turns SIGINT, SIGTERM and SIGHUP into
// stop requests.

#include "window/window_program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "console/run_calendar.h"
#include "console/threaded_console.h"
#include "posix/stop_signals.h"
#include "window/event_loop.h"
#include "window/keyboard_events.h"
#include "window/main_thread_wake.h"
#include "window/screen_painter.h"
#include "window/window_setup.h"
#include "window/window_sizing.h"
#include "window/x11_compose_cache.h"
#include "window/x11_window_background.h"
#include "window/x_errors.h"

int runInWindow(const WindowOptions& options) {
  // Before any thread exists, so that every thread, SDL's own included,
  // leaves the stop signals to the one that waits for them.
  blockStopSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The library asks the session bus for an input method. Without a session
  // bus, D-Bus would launch one of its own for us (a process that outlives the
  // program, and a fork before the first frame): there is none, so say so.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  keepComposeCache();

  const OpenedWindow opened = openWindow(options);
  SDL_Window* window = opened.window;
  if (window == nullptr) {
    std::fputs(
        "perpetual-calendar: no display found: run it in a graphical session, set DISPLAY, "
        "or run it in this terminal with --terminal\n",
        stderr);
    return 1;
  }
  ScreenPainter painter(window, clearWindowToBlack(window));

  MainThreadWake wake;
  if (!wake.open(window)) {
    SDL_Quit();
    return 1;
  }
  ThreadedConsole console([&wake] { return wake.send(); });
  handleXErrors();
  watchStopSignals(console);

  WindowSizing sizing(window, opened.scale);
  EventLoop loop(window, painter, console, wake, sizing);
  const KeyboardEvents keyboard(window, console, [&loop](WindowCommand command) { loop.command(command); });
  if (options.fullscreen) sizing.toggleFullscreen();
  loop.show();  // the window is up before the calendar starts
  std::thread calendar([&console] { runCalendar(console); });
  calendar.detach();
  loop.run();
}
