// SPDX-License-Identifier: MIT
#include "window/input_wait.h"

#include <poll.h>

#include <optional>

#include "window/x11_window.h"

namespace {

// Without a descriptor for its events, the longest that the loop sleeps
// before it reads the stop signals again.
constexpr int SignalCheckMilliseconds = 100;

}  // namespace

InputWait::InputWait(SDL_Window* window, int signalFd) : signalFd_(signalFd) {
  if (const std::optional<X11Window> x11 = x11WindowOf(window)) display_ = x11->display;
}

bool InputWait::wait(int timeoutMilliseconds, int otherFd) {
  // Events that the window library queued itself (showing or moving a
  // window makes some) are on no descriptor.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  if (display_ == nullptr) {
    // The library's wait ends for its own events only: a blocked signal
    // waits on its descriptor and would not end it. Sleeping a slice at a
    // time, the loop reads the descriptor after each, so a stop signal is
    // taken within that slice instead of being left until the next event,
    // which may never come.
    int slice = timeoutMilliseconds;
    if (signalFd_ >= 0 && (slice < 0 || slice > SignalCheckMilliseconds)) slice = SignalCheckMilliseconds;
    SDL_WaitEventTimeout(nullptr, slice);
    return true;
  }
  auto* display = static_cast<Display*>(display_);
  // Drawing may have read events into Xlib's queue while it waited for a
  // reply; those are not on the socket any more. XPending also sends what
  // was drawn.
  if (XPending(display) > 0) return true;
  pollfd watched[3] = {{ConnectionNumber(display), POLLIN, 0}, {signalFd_, POLLIN, 0}, {otherFd, POLLIN, 0}};
  return poll(watched, 3, timeoutMilliseconds) != 0;
}
