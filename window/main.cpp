// The program: the calendar in a window of its own. The main thread owns the
// window and its event loop; the calendar runs on a thread beside it.

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "console/request_dialogue.h"
#include "window/event_loop.h"
#include "window/keyboard_events.h"
#include "window/screen_painter.h"
#include "window/window_console.h"
#include "window/window_setup.h"

namespace {

// Xlib ends the process with exit() from its I/O error handler when the
// connection to the display is lost. By then the calendar thread may hold
// locks and wait on condition variables that static destructors would tear
// down, which can hang; this handler, registered once the window is up, runs
// before those destructors and ends the process at once. Losing the display
// ends the run like closing the window does, with status 0.
void endWithoutCleanUp() { std::_Exit(0); }

}  // namespace

int main() {
  SDL_Window* window = openWindow();
  if (window == nullptr) {
    std::fputs("perpetual-calendar: no display found: run it in a graphical session, or set DISPLAY\n", stderr);
    return 1;
  }
  ScreenPainter painter;
  if (!painter.create()) {
    SDL_Quit();
    return 1;
  }

  const Uint32 wakeEventType = SDL_RegisterEvents(1);
  if (wakeEventType == static_cast<Uint32>(-1)) {
    SDL_Quit();
    return 1;
  }
  WindowConsole console([wakeEventType] {
    SDL_Event wake{};
    wake.type = wakeEventType;
    SDL_PushEvent(&wake);
  });
  std::atexit(endWithoutCleanUp);

  const KeyboardEvents keyboard(window, console);
  EventLoop loop(window, painter, console, wakeEventType);
  loop.show();  // the window is up before the calendar starts
  std::thread calendar([&console] { runCalendar(console); });
  calendar.detach();
  loop.run();
}
