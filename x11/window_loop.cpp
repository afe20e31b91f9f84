// SPDX-License-Identifier: MIT
#include "x11/window_loop.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "os/poll_until.h"
#include "os/stop_signals.h"
#include "x11/x11_windows.h"

namespace {

// The windows go with the process's connection to the display, which the X
// server closes at once: destroying them first would not make them go any
// sooner. The calendar ends the process from inside its run, its coroutine
// frames still in use: _Exit skips every destructor that would tear them down.
[[noreturn]] void leave(int status) { std::_Exit(status); }

// Focus changes that a person or a window manager made, not the passing
// ones of a grab or of the pointer.
bool isRealFocusChange(const XFocusChangeEvent& event) {
  return event.mode != NotifyGrab && event.mode != NotifyUngrab && event.detail != NotifyInferior &&
         event.detail != NotifyPointer;
}

// Asks the server about a window that it reported destroyed: its answer is
// an error (BadWindow), and the program ends as at any protocol error, the
// error printed and exit status 1 (x11/x11_errors.h). Another client
// destroyed it (a tool that closes windows by force, a session manager):
// the program cannot go on without it.
void confirmDestroyed(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
}

}  // namespace

WindowLoop::WindowLoop(const X11Display& x, Window window, int width, int height, X11Input& input, WindowSizing& sizing,
                       int signalFd)
    : x_(x),
      window_(window),
      input_(input),
      sizing_(sizing),
      signalFd_(signalFd),
      canvas_(x, window),
      painter_(canvas_, width, height),
      console_(leave, CalendarHost::Clock::now, FaceLook{.cursorBlinks = true, .boxOverScreen = false}),
      box_(x, window, input, console_),
      clipboard_(x, window, console_),
      mouse_(clipboard_) {}

void WindowLoop::run() {
  XMapRaised(x_.display, window_);
  // The calendar writes its first screen now; it is put when the window is
  // first exposed, and the window is up before anything else happens.
  console_.start();
  for (;;) {
    takeEvents();
    if (sizing_.applyPending(painter_.width(), painter_.height())) drawDue_ = true;
    clipboard_.serve(console_.screen());
    takeStopSignals();
    console_.passTime();
    console_.resume();
    // The window shows the latest screen first, so that a box stands over
    // what was written before it.
    draw();
    followReport();
    box_.showChanges();
    // The first frame goes out before the input method is opened.
    if (exposedOnce_ && !input_.inputMethodTried()) {
      XFlush(x_.display);
      input_.openInputMethod();
    }
    wait();
  }
}

void WindowLoop::takeEvents() {
  // After a wait that only the time ended, nothing can be on the socket:
  // only what Xlib has queued already is looked at, without a read. After a
  // wait that found the socket readable, it is read once, until it is empty;
  // what comes while these events are handled is left for the next wait,
  // which finds it at once, so that a key costs no second read.
  int reading = std::exchange(connectionReadable_, false) ? QueuedAfterReading : QueuedAlready;
  // A stop signal cuts a burst short: what is left of it is never needed.
  while (!stopSignalCame() && XEventsQueued(x_.display, std::exchange(reading, QueuedAlready)) > 0) {
    XEvent event;
    XNextEvent(x_.display, &event);
    // A key before the first frame: the input method composes it too.
    if (event.type == KeyPress) input_.openInputMethod();
    if (input_.filter(event)) continue;
    handle(event);
  }
}

void WindowLoop::handle(XEvent& event) {
  switch (event.type) {
    case KeyPress:
    case KeyRelease:
      lastTime_ = event.xkey.time;
      break;
    case ButtonPress:
    case ButtonRelease:
      lastTime_ = event.xbutton.time;
      break;
    case PropertyNotify:
      lastTime_ = event.xproperty.time;
      break;
    case MappingNotify:
      input_.mappingChanged(event);
      return;
    default:
      break;
  }
  if (box_.owns(event)) {
    if (event.type == DestroyNotify) confirmDestroyed(x_.display, event.xdestroywindow.window);
    box_.handle(event);
    return;
  }
  if (event.xany.window == window_) handleWindowEvent(event);
}

// The calendar's window: served the same with a box up or not.
void WindowLoop::handleWindowEvent(XEvent& event) {
  switch (event.type) {
    case KeyPress:
      takeKey(event.xkey);
      break;
    case Expose:
      // The server keeps no copy of the window's pixels: what the box or
      // another window covered is put back.
      painter_.exposed(PixelArea{event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
      drawDue_ = true;
      exposedOnce_ = true;
      break;
    case ConfigureNotify:
      if (event.xconfigure.width != painter_.width() || event.xconfigure.height != painter_.height()) {
        painter_.resize(event.xconfigure.width, event.xconfigure.height);
        drawDue_ = true;
      }
      if (box_.isOpen()) {
        if (const std::optional<ScreenRect> inside = insideOf(x_, window_)) box_.followOwner(*inside);
      }
      break;
    case MapNotify:
      viewable_ = true;
      // Without a window manager nobody gives the new window the keyboard.
      if (!mappedOnce_ && !x_.manager.runs) focusWindow(x_, window_);
      mappedOnce_ = true;
      break;
    case UnmapNotify:
      viewable_ = false;
      break;
    case FocusIn:
      // A modal box keeps the keyboard under a window manager; without one,
      // only a user's own tool focuses a window, and whatever it focuses
      // keeps the keyboard.
      if (box_.isOpen() && x_.manager.runs && isRealFocusChange(event.xfocus)) box_.ownerFocused(lastTime_);
      break;
    case PropertyNotify:
      if (event.xproperty.atom == x_.atoms.netWmState) sizing_.statesChanged();
      break;
    case ButtonPress:
    case MotionNotify:
    case ButtonRelease:
      if (mouse_.handle(event, console_.screen(), painter_.placement(), console_.report() != nullptr)) drawDue_ = true;
      break;
    case SelectionRequest:
      clipboard_.serve(event.xselectionrequest);
      break;
    case SelectionClear:
      clipboard_.lose(event.xselectionclear);
      break;
    case DestroyNotify:
      confirmDestroyed(x_.display, window_);
      break;
    default:
      break;
  }
}

void WindowLoop::takeKey(XKeyEvent& event) {
  const KeyOutcome key = translateKeyPress(input_.pressOf(event, keyText_));
  if (key.command != WindowCommand::None) {
    sizing_.request(key.command);
    clipboard_.request(key.command, event.time);
  }
  console_.press(key, false);
}

void WindowLoop::takeStopSignals() {
  // Read when the wait found it readable, and whenever a stop has come (a
  // burst cut short for it leaves events queued, and the loop no wait).
  if (signalFd_ < 0 || !(std::exchange(signalsReadable_, false) || stopSignalCame())) return;
  while (takeSignal(signalFd_) != 0) console_.requestStop();
}

void WindowLoop::draw() {
  if (console_.changeCount() == drawnChanges_ && !drawDue_) return;
  drawnChanges_ = console_.changeCount();
  drawDue_ = false;
  painter_.paint(mouse_.shown(console_.screen()), console_.cursorLit());
}

void WindowLoop::followReport() {
  const ReportRequest* report = console_.report();
  if (report == nullptr) {
    box_.close(viewable_);
    return;
  }
  if (console_.reportNumber() == boxWindowReport_ && box_.isOpen()) return;
  boxWindowReport_ = console_.reportNumber();
  const std::optional<ScreenRect> inside = insideOf(x_, window_);
  box_.open(*report, inside.value_or(ScreenRect{0, 0, painter_.width(), painter_.height()}));
}

void WindowLoop::wait() {
  XFlush(x_.display);
  // Events read into Xlib's queue meanwhile (a reply read them) are not on
  // the socket any more.
  if (XEventsQueued(x_.display, QueuedAlready) > 0) return;
  std::optional<CalendarHost::Clock::time_point> due = console_.nextDeadline();
  if (const auto giveUp = clipboard_.giveUpTime()) due = due ? std::min(*due, *giveUp) : *giveUp;
  // A paste waits to type its next keys as soon as the calendar has taken
  // these: look at the events and go on at once.
  if (console_.pasteWaiting()) due = CalendarHost::Clock::time_point{};
  pollfd watched[3] = {
      {ConnectionNumber(x_.display), POLLIN, 0}, {signalFd_, POLLIN, 0}, {clipboard_.answerDescriptor(), POLLIN, 0}};
  if (pollUntil(watched, due) <= 0) return;
  connectionReadable_ = watched[0].revents != 0;
  signalsReadable_ = watched[1].revents != 0;
}
