// SPDX-License-Identifier: MIT
#include "wayland/cursor_overlay.h"

#include <cstring>
#include <utility>

// Copies the lit cursor's pixels into a subsurface and makes it visible or hidden by restacking it
// against the parent. take() compares position and pixels with what is already there, and show()
// applies the stacking. Both record in pending_ what still needs a commit of the parent, and
// show() reports it.
CursorOverlay::CursorOverlay(const WaylandDisplay& display, wl_surface* parent)
    : parent_(parent), surface_(wl_compositor_create_surface(display.compositor)), pixels_(display, surface_) {
  if (display.subcompositor == nullptr) return;
  subsurface_ = wl_subcompositor_get_subsurface(display.subcompositor, surface_, parent);
  wl_subsurface_place_below(subsurface_, parent);
  // Clicks and the pointer go through to the window.
  wl_region* none = wl_compositor_create_region(display.compositor);
  wl_surface_set_input_region(surface_, none);
  wl_region_destroy(none);
}

CursorOverlay::~CursorOverlay() {
  if (subsurface_ != nullptr) wl_subsurface_destroy(subsurface_);
  wl_surface_destroy(surface_);
}

void CursorOverlay::take(const PixelBuffer& lit, int scale) {
  if (!usable() || lit.width <= 0 || lit.height <= 0) return;
  if (lit.width != pixels_.width() || lit.height != pixels_.height()) pixels_.resize(lit.width, lit.height);
  // A subsurface's position is in logical pixels and takes effect with the parent's commit, hence
  // the division and pending_. A left edge of 48 at scale 2 becomes 24; a change of scale alone
  // also moves it.
  if (lit.left != area_.x || lit.top != area_.y || scale != scale_) {
    wl_subsurface_set_position(subsurface_, lit.left / scale, lit.top / scale);
    pending_ = true;
  }
  area_ = {lit.left, lit.top, lit.width, lit.height};
  scale_ = scale;
  const PixelBuffer own = pixels_.strip(0, 0, lit.width, lit.height);
  const auto rowBytes = static_cast<std::size_t>(lit.width) * static_cast<std::size_t>(lit.format.bytesPerPixel);
  bool changed = false;
  for (int y = 0; y < lit.height; ++y) {
    unsigned char* to = own.pixels + static_cast<std::ptrdiff_t>(y) * own.pitch;
    const unsigned char* from = lit.pixels + static_cast<std::ptrdiff_t>(y) * lit.pitch;
    // Rows that already match are skipped, so identical pixels leave changed false and put() is
    // not called.
    if (std::memcmp(to, from, rowBytes) == 0) continue;
    std::memcpy(to, from, rowBytes);
    changed = true;
  }
  if (changed) pixels_.put();
}

bool CursorOverlay::show(bool lit) {
  if (!usable()) return false;
  // New pixels, or ones that had to wait for a buffer's release.
  if (pixels_.show(scale_, false)) pending_ = true;
  if (lit != above_) {
    if (lit) {
      wl_subsurface_place_above(subsurface_, parent_);
    } else {
      wl_subsurface_place_below(subsurface_, parent_);
    }
    above_ = lit;
    pending_ = true;
  }
  // Clearing the flag reports each change once; one set by take() stays until this call.
  return std::exchange(pending_, false);
}
