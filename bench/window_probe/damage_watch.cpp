// SPDX-License-Identifier: MIT
#include "damage_watch.h"

#include <poll.h>

#include <cmath>
#include <cstring>

namespace {

// Turns the server's damage notifications into a moment and an area. The event base found here, -1
// without the extension, is what next() uses to tell them from other events on the connection.
// discard() empties the same queue, so next() then sees only later drawing.
int damageEventBase(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  return XDamageQueryExtension(display, &eventBase, &errorBase) != 0 ? eventBase : -1;
}

}  // namespace

bool hasDamage(Display* display) { return damageEventBase(display) >= 0; }

DamageWatch::DamageWatch(Display* display, Window window)
    : display_(display),
      // Raw rectangles: one event for each drawing, with nothing to
      // acknowledge, so the server never waits on the prober.
      damage_(XDamageCreate(display, window, XDamageReportRawRectangles)),
      eventBase_(damageEventBase(display)) {
  discard();
}

DamageWatch::~DamageWatch() {
  XDamageDestroy(display_, damage_);
  XSync(display_, False);
}

void DamageWatch::discard() { XSync(display_, True); }

std::optional<DamageWatch::Clock::time_point> DamageWatch::next(Clock::time_point deadline, DamagedArea& damaged) {
  for (;;) {
    if (XEventsQueued(display_, QueuedAfterReading) == 0) {
      const double remaining = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
      if (remaining <= 0) return std::nullopt;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      // Rounded up: with 0.4 ms left, truncation would pass poll a time-out of 0 and the loop
      // would spin until the deadline.
      poll(&connection, 1, static_cast<int>(std::ceil(remaining)));
      continue;
    }
    // Read before the queue is drained, so that decoding the events adds nothing to the measured
    // time.
    const Clock::time_point read = Clock::now();
    bool reported = false;
    while (XQLength(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != eventBase_ + XDamageNotify) continue;
      XDamageNotifyEvent notify;
      std::memcpy(&notify, &event, sizeof notify);
      if (notify.damage != damage_) continue;
      damaged.add(notify.area);
      reported = true;
    }
    // A batch without damage from this object goes back to waiting, with the same deadline.
    if (reported) return read;
  }
}
