#include "window/event_loop.h"

#include <algorithm>
#include <cstdlib>

#include "window/message_box.h"

namespace {

// The cursor is lit and dark for this long each, as in most desktop text
// fields. The loop wakes for the blink only while the cursor is shown, and
// otherwise sleeps until an event; each blink costs two wake-ups (the wait
// and the library's round trip after drawing), so a question that waits
// costs four a second and nothing else.
constexpr Uint64 blinkMilliseconds = 500;

}  // namespace

EventLoop::EventLoop(SDL_Window* window, ScreenPainter& painter, WindowConsole& console, MainThreadWake& wake)
    : window_(window), painter_(painter), console_(console), wake_(wake) {}

void EventLoop::show() {
  painter_.paintScreen(screen_, false);
  SDL_ShowWindow(window_);
  presentAll();
}

void EventLoop::run() {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    if (wake_.takeWake()) takeConsoleWork();
    blinkIfDue();
    int timeout = -1;
    if (cursorShown_) {
      const Uint64 now = SDL_GetTicks64();
      timeout = nextBlink_ > now ? static_cast<int>(nextBlink_ - now) : 0;
    }
    wake_.wait(timeout);
  }
}

void EventLoop::handle(const SDL_Event& event) {
  if (wake_.isWakeEvent(event)) {
    takeConsoleWork();
    return;
  }
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) console_.requestStop();
      // The X server keeps no copy of the window's pixels: put them back
      // after a message box or another window covered them.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) presentAll();
      break;
    case SDL_QUIT:  // the last window closed
      console_.requestStop();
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
    nextBlink_ = SDL_GetTicks64() + blinkMilliseconds;
    painter_.paintScreen(screen_, cursorLit_);
    presentAll();
  }
  if (work.messageBox) {
    // The window already shows the latest screen (drawn just above, or
    // earlier), so the box stands over what was written before it.
    console_.answerMessageBox(showWindowMessageBox(window_, *work.messageBox));
    presentAll();
  }
}

void EventLoop::blinkIfDue() {
  if (!cursorShown_ || SDL_GetTicks64() < nextBlink_) return;
  cursorLit_ = !cursorLit_;
  nextBlink_ = SDL_GetTicks64() + blinkMilliseconds;
  presentRectangle(painter_.paintCursorCell(screen_, cursorLit_));
}

void EventLoop::presentAll() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  SDL_BlitSurface(painter_.surface(), nullptr, target, nullptr);
  SDL_UpdateWindowSurface(window_);
}

void EventLoop::presentRectangle(const SDL_Rect& rectangle) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || rectangle.w == 0) return;
  SDL_Rect area = rectangle;
  SDL_BlitSurface(painter_.surface(), &area, target, &area);
  SDL_UpdateWindowSurfaceRects(window_, &rectangle, 1);
}

void EventLoop::exitProcess(int status) {
  console_.stopWaking();  // no wake-up may reach the window once it is gone
  SDL_DestroyWindow(window_);
  SDL_Quit();
  // The calendar thread is parked for good; _Exit skips the destructors of
  // everything it might still hold.
  std::_Exit(status);
}
