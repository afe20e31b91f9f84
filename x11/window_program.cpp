// SPDX-License-Identifier: MIT
// The program's one thread owns the window and runs the calendar inside its
// event loop. SIGINT, SIGTERM and SIGHUP wake the loop through a descriptor
// that it polls beside the X connection.

#include "x11/window_program.h"

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "desktop/window_placement.h"
#include "messages/no_display.h"
#include "os/stop_signals.h"
#include "x11/close_requests.h"
#include "x11/compose_cache.h"
#include "x11/window_loop.h"
#include "x11/window_sizing.h"
#include "x11/x11_display.h"
#include "x11/x11_errors.h"
#include "x11/x11_input.h"
#include "x11/x11_windows.h"

namespace {

// How long the program waits, before its window is first shown, for a
// window manager to say what frame it will put around it, when the frame
// decides the scale. A window manager answers within a millisecond; one
// that is busy or frozen costs the start no more than this.
constexpr std::chrono::milliseconds FrameAnswerWait{100};

// The locale's character type, which decides the input method's compose
// table and the text it gives (x11/x11_input.h); numbers and the rest
// stay the C locale's.
void takeLocalesCharacterType() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) std::setlocale(LC_CTYPE, "C");
}

// Whether `event` is the window manager's word on the frame of the window
// that `arguments` names, beside the atom of that word.
Bool isFrameExtentsNews(Display*, XEvent* event, XPointer arguments) {
  const auto* wanted = reinterpret_cast<const unsigned long*>(arguments);
  return event->type == PropertyNotify && event->xproperty.window == wanted[0] && event->xproperty.atom == wanted[1]
             ? True
             : False;
}

// Waits, at most FrameAnswerWait, for the window manager's word on the frame
// of the unmapped `window`, taking only that event from the connection; a
// stop signal ends the wait at once.
std::optional<FrameExtents> awaitFrameExtents(const X11Display& x, Window window, int signalFd) {
  requestFrameExtents(x, window);
  unsigned long wanted[2] = {window, x.atoms.netFrameExtents};
  const auto end = std::chrono::steady_clock::now() + FrameAnswerWait;
  for (;;) {
    XEvent event;
    if (XCheckIfEvent(x.display, &event, isFrameExtentsNews, reinterpret_cast<XPointer>(wanted))) {
      return frameExtents(x, window);
    }
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= decltype(left)::zero() || stopSignalCame()) return std::nullopt;
    pollfd watched[2] = {{ConnectionNumber(x.display), POLLIN, 0}, {signalFd, POLLIN, 0}};
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    if (poll(watched, 2, static_cast<int>(milliseconds)) <= 0 || watched[1].revents != 0) return std::nullopt;
  }
}

}  // namespace

int runInWindow(const WindowOptions& options) {
  const int signalFd = takeOverStopSignals();
  keepComposeCache();
  catchLostDisplay();
  takeLocalesCharacterType();

  const OpenedDisplay opened = openX11Display();
  if (!opened.x && opened.unusableDepth != 0) {
    std::fprintf(stderr,
                 "perpetual-calendar: cannot draw on a display of colour depth %d: "
                 "run it in this terminal with --terminal\n",
                 opened.unusableDepth);
    return 1;
  }
  if (!opened.x) {
    std::fputs(NoDisplayMessage, stderr);
    return 1;
  }
  const X11Display x = *opened.x;
  handleXErrors();

  const ScreenRect usable = usableArea(x);
  int scale = fittingScale(options.scale, usable, FrameExtents{});
  ScreenRect inside = centredWindow(usable, scale);
  const Window window = makeWindow(x, inside, "Untitled", WindowEvents, false);
  endAtCloseRequest(x, window);
  markAsMainWindow(x, window, options.fullscreen);
  // Where a frame may make the scale asked for too large for the screen,
  // the window manager is asked for it first, so that the window opens at
  // the scale it keeps.
  if (scale > 1 && !options.fullscreen && x.manager.supports(x.atoms.netRequestFrameExtents)) {
    if (const std::optional<FrameExtents> frame = awaitFrameExtents(x, window, signalFd)) {
      const int framed = fittingScale(scale, usable, *frame);
      if (framed != scale) {
        scale = framed;
        // Centred with its frame kept on the usable area.
        inside = centredInside(usable, ScreenPixelWidth * scale, ScreenPixelHeight * scale, *frame, usable);
        moveInside(x, window, inside, *frame);
      }
    }
  }
  X11Input input(x, window, WindowEvents);
  WindowSizing sizing(x, window, scale);
  if (options.fullscreen && !x.manager.supports(x.atoms.netWmStateFullscreen)) sizing.toggleFullscreen();
  WindowLoop loop(x, window, inside.width, inside.height, input, sizing, signalFd);
  loop.run();
}
