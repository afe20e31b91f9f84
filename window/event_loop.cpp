// SPDX-License-Identifier: MIT
#include "window/event_loop.h"

#include <algorithm>
#include <cstdlib>

#include "posix/stop_signals.h"
#include "window/x11_window_gone.h"
#include "window/x11_window_map.h"

namespace {

// The cursor is lit and dark for this long each, as in most desktop text
// fields. The loop sets a timer for the blink only while the cursor is
// shown, and otherwise sleeps until an event: a question that waits wakes
// the loop twice a second, once for each phase, and for nothing else. (On
// X11 a phase is sent without waiting for the X server to answer, see
// window/x11_surface_put.h; elsewhere the window library may wait for it.)
constexpr Uint64 BlinkMilliseconds = 500;

}  // namespace

EventLoop::EventLoop(SDL_Window* window, ScreenPainter& painter, WindowSizing& sizing, int signalFd)
    : window_(window),
      painter_(painter),
      sizing_(sizing),
      signalFd_(signalFd),
      wait_(window, signalFd),
      box_(window),
      session_(*this),
      clipboard_(window, session_),
      keyboard_(window, session_, [this](WindowCommand command) { this->command(command); }) {}

void EventLoop::show() {
  painter_.paintBlankScreen();
  showWithoutWaiting(window_);
  painter_.presentAll();
}

void EventLoop::run() {
  session_.start();
  bool eventsMayWait = true;
  for (;;) {
    // The keyboard's events feed the calendar from inside the pump; the
    // others come out here. A turn that only a timer began (the blink, the
    // end of a pause) has none to take.
    // A stop signal cuts a burst short: what is left of it is never needed.
    SDL_Event event;
    if (eventsMayWait) {
      while (!stopSignalCame() && SDL_PollEvent(&event) != 0) handle(event);
    }
    eventsMayWait = true;
    box_.showChanges();
    // What the window does about the commands may already have read its
    // answers from the X connection: take them before sleeping.
    if (sizing_.applyPending()) continue;
    // Copying, and pasting off X11, pump events into SDL's queue: take them
    // before sleeping. A paste read on X11 arrives here when it is whole.
    if (clipboard_.serve(screen_)) continue;
    takeStopSignals();
    endPauseIfDue();
    // Outside every handler: the calendar runs on with what came, and what
    // it publishes is drawn in this same turn.
    session_.resume();
    box_.hideIfClosed();
    paintChanges();
    blinkIfDue();
    // A paste waits to type its next keys as soon as the calendar has taken
    // these: look at the events and go on at once.
    eventsMayWait = wait_.wait(session_.pasteWaiting() ? 0 : sleepMilliseconds(), clipboard_.answerDescriptor());
  }
}

// Each takes the commands that are its own and lets the others pass.
void EventLoop::command(WindowCommand command) {
  sizing_.request(command);
  clipboard_.request(command);
}

void EventLoop::handle(const SDL_Event& event) {
  if (box_.owns(event)) {
    const BoxOutcome outcome = box_.handle(event);
    if (outcome.stopRequested) {
      session_.requestStop();
    } else if (outcome.answer) {
      session_.answerReport(*outcome.answer);
    }
    return;
  }
  // The calendar's window: served the same with a box up or not.
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          session_.requestStop();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // The X server keeps no copy of the window's pixels: put them
          // back after the report box or another window covered them.
          painter_.presentAll();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          painter_.resized();
          box_.followOwner();
          break;
        case SDL_WINDOWEVENT_MOVED:
          box_.followOwner();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          box_.ownerFocused();
          break;
        default:
          break;
      }
      break;
    case SDL_QUIT:  // the last window closed
      session_.requestStop();
      break;
    case SDL_SYSWMEVENT:  // a window destroyed, see KeyboardEvents
      confirmWindowDestroyed(*event.syswm.msg, window_);
      confirmWindowDestroyed(*event.syswm.msg, box_.window());
      break;
    default:
      break;
  }
}

void EventLoop::takeStopSignals() {
  if (signalFd_ < 0) return;
  while (takeSignal(signalFd_) != 0) session_.requestStop();
}

void EventLoop::endPauseIfDue() {
  if (!pauseEnd_ || SDL_GetTicks64() < *pauseEnd_) return;
  pauseEnd_.reset();
  session_.endPause();
}

void EventLoop::paintChanges() {
  if (!displayChanged_) return;
  displayChanged_ = false;
  // Restart the blink lit, so the cursor is seen at once where it moved.
  cursorLit_ = cursorShown_;
  nextBlink_ = SDL_GetTicks64() + BlinkMilliseconds;
  painter_.paintScreen(screen_, cursorLit_);
}

void EventLoop::blinkIfDue() {
  if (!cursorShown_ || SDL_GetTicks64() < nextBlink_) return;
  cursorLit_ = !cursorLit_;
  nextBlink_ = SDL_GetTicks64() + BlinkMilliseconds;
  painter_.paintScreen(screen_, cursorLit_);
}

int EventLoop::sleepMilliseconds() const {
  std::optional<Uint64> due;
  if (cursorShown_) due = nextBlink_;
  if (pauseEnd_) due = due ? std::min(*due, *pauseEnd_) : *pauseEnd_;
  if (const std::optional<Uint64> giveUp = clipboard_.giveUpTime()) due = due ? std::min(*due, *giveUp) : *giveUp;
  if (!due) return -1;
  const Uint64 now = SDL_GetTicks64();
  return *due > now ? static_cast<int>(*due - now) : 0;
}

void EventLoop::publishScreen(const TextScreen& screen) {
  screen_ = screen;
  displayChanged_ = true;
}

void EventLoop::showTextCursor(bool shown) {
  if (shown == cursorShown_) return;
  cursorShown_ = shown;
  displayChanged_ = true;
}

void EventLoop::startPause(int milliseconds) {
  pauseEnd_ = SDL_GetTicks64() + static_cast<Uint64>(std::max(milliseconds, 0));
}

void EventLoop::showReport(const ReportRequest& request) {
  // The window shows the latest screen first, so that the box stands over
  // what was written before it.
  paintChanges();
  if (!box_.open(request)) session_.answerReport(refusalOf(request.buttons));
}

void EventLoop::closeReport() { box_.close(); }

// The windows go with the process's connection to the display, which the X
// server closes at once: destroying them first would not make them go any
// sooner. The calendar ends the process from inside its run, its coroutine
// frames still in use: _Exit skips every destructor that would tear them down.
void EventLoop::exitProcess(int status) { std::_Exit(status); }
