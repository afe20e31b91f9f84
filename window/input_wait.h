// SPDX-License-Identifier: MIT
#pragma once
// How the event loop sleeps: until the X connection, the stop signals'
// descriptor or the clipboard reader's connection has something to read, or
// the timeout passes.
//
// On X11 it polls both descriptors at once, so an X event and a signal wake
// it alike. Other video drivers have no descriptor to poll: it sleeps in the
// window library's own wait instead, which cannot watch the signals (see
// wait()).

#include <SDL.h>

class InputWait {
 public:
  // `signalFd` reads the stop signals; -1 when there is none.
  InputWait(SDL_Window* window, int signalFd);

  // After the loop has taken every pending event: sleeps until an event or
  // a stop signal comes, or `otherFd` (-1: none) has something to read, at
  // most `timeoutMilliseconds` (-1: no limit).
  // Returns false only when it knows that nothing came: on X11, the time
  // passed with nothing to read. The loop then need not pump the window
  // library's events, which costs as much as the rest of a blink's turn.
  bool wait(int timeoutMilliseconds, int otherFd = -1);

 private:
  void* display_ = nullptr;  // Xlib's Display, when on X11
  int signalFd_;
};
