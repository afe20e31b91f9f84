#pragma once
// How the main thread sleeps until the window system or the calendar has
// something for it, and how the calendar thread wakes it.
//
// On X11 the main thread polls the X connection together with an eventfd of
// its own, which the calendar thread writes. The library's own cross-thread
// wake-up is an event sent through the X server to one of the windows, which
// can arrive after that window was destroyed (a BadWindow error, reported by
// the server whenever it gets to it). A wake-up through the eventfd never
// touches the X server, and reaches the main thread at once.
//
// Other video drivers fall back to the library's own wake-up event.

#include <SDL.h>

#include "posix/event_fd.h"

class MainThreadWake {
 public:
  // False when no wake-up can be set up for this window.
  bool open(SDL_Window* window);

  // From any thread; false when the wake-up could not be sent.
  bool send();

  // Main thread, after it has taken every pending event: sleeps until an
  // event or a wake-up comes, at most `timeoutMilliseconds` (-1: no limit).
  void wait(int timeoutMilliseconds);
  // Main thread: whether a wake-up came since it last asked; clears it. The
  // fallback's wake-up event is seen through isWakeEvent instead.
  bool takeWake();
  bool isWakeEvent(const SDL_Event& event) const { return eventType_ != 0 && event.type == eventType_; }

 private:
  void* display_ = nullptr;  // the X connection, when on X11
  EventFd eventFd_;
  Uint32 eventType_ = 0;  // the fallback's wake-up event
};
