#include "window/event_loop.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The cursor is lit and dark for this long each, as in most desktop text
// fields. The loop wakes for the blink only while the cursor is shown, and
// otherwise sleeps until an event; each blink costs two wake-ups (the wait
// and the library's round trip after drawing), so a question that waits
// costs four a second and nothing else.
constexpr Uint64 BlinkMilliseconds = 500;

}  // namespace

EventLoop::EventLoop(SDL_Window* window, ScreenPainter& painter, ThreadedConsole& console, MainThreadWake& wake,
                     WindowSizing& sizing)
    : window_(window),
      painter_(painter),
      console_(console),
      wake_(wake),
      sizing_(sizing),
      box_(window),
      clipboard_(console) {}

void EventLoop::show() {
  painter_.paintBlankScreen();
  SDL_ShowWindow(window_);
  painter_.presentAll();
}

void EventLoop::run() {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    // What the window does about the commands may already have read its
    // answers from the X connection: take them before sleeping.
    if (sizing_.applyPending()) continue;
    if (wake_.takeWake()) takeConsoleWork();
    // Reading the clipboard pumps events into SDL's queue: take them before sleeping.
    if (clipboard_.serve(screen_)) continue;
    blinkIfDue();
    int timeout = -1;
    if (cursorShown_) {
      const Uint64 now = SDL_GetTicks64();
      timeout = nextBlink_ > now ? static_cast<int>(nextBlink_ - now) : 0;
    }
    wake_.wait(timeout);
  }
}

// Each takes the commands that are its own and lets the others pass.
void EventLoop::command(WindowCommand command) {
  sizing_.request(command);
  clipboard_.request(command);
}

void EventLoop::handle(const SDL_Event& event) {
  if (wake_.isWakeEvent(event)) {
    takeConsoleWork();
    return;
  }
  if (box_.owns(event)) {
    const BoxOutcome outcome = box_.handle(event);
    if (outcome.stopRequested) {
      requestStop();
    } else if (outcome.answer) {
      answerBox(*outcome.answer);
    }
    return;
  }
  // The calendar's window: served the same with a box up or not.
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          requestStop();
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
        default:
          break;
      }
      break;
    case SDL_QUIT:  // the last window closed
      requestStop();
      break;
    default:
      break;
  }
}

void EventLoop::takeConsoleWork() {
  ConsoleWork work = console_.takeWork(screen_, cursorShown_);
  if (work.exitStatus) exitProcess(*work.exitStatus);
  if (work.displayChanged) {
    // Restart the blink lit, so the cursor is seen at once where it moved.
    cursorLit_ = cursorShown_;
    nextBlink_ = SDL_GetTicks64() + BlinkMilliseconds;
    painter_.paintScreen(screen_, cursorLit_);
  }
  if (work.messageBox) {
    // The window already shows the latest screen (drawn just above, or
    // earlier), so the box stands over what was written before it. After a
    // stop request nothing more is shown: the box counts as closed.
    if (stopRequested_ || !box_.open(*work.messageBox)) {
      console_.answerMessageBox(refusalOf(work.messageBox->buttons));
    }
  }
}

void EventLoop::requestStop() {
  stopRequested_ = true;
  console_.requestStop();
  // The calendar waits for the box before it can see the stop: the box goes
  // as if it had been closed, which answers it with No (or OK).
  if (box_.isOpen()) answerBox(box_.refusal());
}

void EventLoop::answerBox(MessageBoxAnswer answer) {
  box_.close();
  console_.answerMessageBox(answer);
}

void EventLoop::blinkIfDue() {
  if (!cursorShown_ || SDL_GetTicks64() < nextBlink_) return;
  cursorLit_ = !cursorLit_;
  nextBlink_ = SDL_GetTicks64() + BlinkMilliseconds;
  painter_.paintScreen(screen_, cursorLit_);
}

// The windows go with the process's connection to the display, which the X
// server closes at once: destroying them first would not make them go any
// sooner. The calendar thread is parked for good; _Exit skips the destructors
// of everything it might still hold.
void EventLoop::exitProcess(int status) { std::_Exit(status); }
