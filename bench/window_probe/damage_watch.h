// SPDX-License-Identifier: MIT
// The X server's own word on when a window's pixels change: a Damage object
// (the DAMAGE extension) on the window, reporting every rectangle drawn into
// it or into any window inside it (xterm draws in a child window) as an event
// the moment the server has drawn it. Waiting for these events costs the
// server nothing until something is drawn, unlike a capture request that is
// always pending, which keeps the server busy with the prober while the
// program being timed waits for its drawing to be done.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>

#include "echo_rule.h"

// Whether the display has the DAMAGE extension.
bool hasDamage(Display* display);

class DamageWatch {
 public:
  using Clock = std::chrono::steady_clock;

  DamageWatch(Display* display, Window window);
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;
  ~DamageWatch();

  // Waits for the server to finish what it was sent and drops every event
  // that has come so far: what is drawn after this is reported anew.
  void discard();

  // Waits until events reporting damage arrive, or until `deadline`; adds
  // every damaged rectangle that came with them to `damaged` and returns the
  // moment they were read (nothing at the deadline).
  std::optional<Clock::time_point> next(Clock::time_point deadline, DamagedArea& damaged);

 private:
  Display* display_;
  Damage damage_;
  int eventBase_ = 0;
};
