// SPDX-License-Identifier: MIT
#pragma once
// The text cursor of the calendar's window on a subsurface of its own, so
// that a blink is a restack and a commit of the window, never a new buffer:
// no buffer is released, and a question that waits wakes the program for
// its blink alone. The subsurface holds the window's pixels around the
// cursor's cell as painted with the cursor lit, grown to whole logical
// pixels (wayland/output_scale.h), in buffers of its own
// (wayland/shm_surface.h), which change only when those pixels do (a key,
// a new size). Lit, it stands above the window; dark, below it, where the
// window's opaque buffer hides it. It is synchronized, as a new
// subsurface is: what it changes shows with the window's next commit.
// Used at a whole buffer scale only; at an exact fractional scale the
// window draws the cursor in its own buffer.

#include <wayland-client.h>

#include "desktop/pixel_buffer.h"
#include "desktop/screen_placement.h"
#include "wayland/shm_surface.h"
#include "wayland/wayland_display.h"

class CursorOverlay {
 public:
  // Over `parent`, below it until first lit; unusable where the compositor
  // offers no subsurfaces.
  CursorOverlay(const WaylandDisplay& display, wl_surface* parent);
  ~CursorOverlay();
  CursorOverlay(const CursorOverlay&) = delete;
  CursorOverlay& operator=(const CursorOverlay&) = delete;

  bool usable() const { return subsurface_ != nullptr; }

  // The lit pixels: `lit` holds the window's buffer pixels it covers, whose
  // edges are multiples of the buffer scale `scale`.
  void take(const PixelBuffer& lit, int scale);
  // Stands above the window when `lit`, else below it. True when something
  // waits for the window's commit to show (a restack, a new position or
  // buffer): the caller commits the window.
  bool show(bool lit);

 private:
  wl_surface* parent_;
  wl_surface* surface_ = nullptr;
  wl_subsurface* subsurface_ = nullptr;
  ShmSurface pixels_;
  PixelArea area_{};  // in the window's buffer pixels
  int scale_ = 1;
  bool above_ = false;
  bool pending_ = false;  // committed, waiting for the window's commit
};
