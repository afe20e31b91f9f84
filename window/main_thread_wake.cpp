#include "window/main_thread_wake.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

bool MainThreadWake::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    if (!eventFd_.open()) return false;
    display_ = info.info.x11.display;
    return true;
  }
  eventType_ = SDL_RegisterEvents(1);
  return eventType_ != static_cast<Uint32>(-1);
}

bool MainThreadWake::send() {
  if (display_ != nullptr) return eventFd_.send();
  SDL_Event wake{};
  wake.type = eventType_;
  return SDL_PushEvent(&wake) == 1;
}

void MainThreadWake::wait(int timeoutMilliseconds) {
  if (display_ == nullptr) {
    SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
    return;
  }
  auto* display = static_cast<Display*>(display_);
  // Drawing may have read events into Xlib's queue while it waited for a
  // reply; those are not on the socket any more. XPending also sends what
  // was drawn.
  if (XPending(display) > 0) return;
  pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {eventFd_.fd(), POLLIN, 0}};
  poll(watched, 2, timeoutMilliseconds);
}

bool MainThreadWake::takeWake() {
  if (display_ == nullptr) return false;
  return eventFd_.take();
}
