// SPDX-License-Identifier: MIT
#pragma once
// The calendar's report box on Wayland: a toplevel of its own, a dialog of
// the calendar's window (set_parent), titled as the report, of a fixed
// size, drawn in the compiled-in font at the whole scale the calendar's
// window shows the screen at (desktop/report_box_look.h). Each report is a
// toplevel of its own, made when it opens and destroyed when it is taken
// down, as on X11. A compositor gives a new toplevel the keyboard; its keys
// and left-button clicks go to the host's box, and its close request is
// the box closed without a button (No). Nothing here waits.

#include <cstdint>
#include <optional>

#include "dialogue/report_request.h"
#include "host/calendar_host.h"
#include "keysyms/key_translation.h"
#include "wayland/shm_surface.h"
#include "wayland/toplevel_window.h"
#include "wayland/wayland_display.h"

class WaylandReportBox {
 public:
  WaylandReportBox(WaylandDisplay& display, const Toplevel& owner, CalendarHost& host)
      : display_(display), owner_(owner), host_(host) {}
  WaylandReportBox(const WaylandReportBox&) = delete;
  WaylandReportBox& operator=(const WaylandReportBox&) = delete;

  // Opens a box for `request` over the owner, whose logical size is
  // ownerWidth x ownerHeight. A box still up goes first.
  void open(const ReportRequest& request, int ownerWidth, int ownerHeight);
  void close();
  bool isOpen() const { return toplevel_.has_value(); }
  bool owns(const wl_surface* surface) const { return toplevel_ && toplevel_->surface() == surface; }

  // A key pressed or repeated on the box, a click of the left button at
  // (x, y) in its logical pixels.
  void key(const PressedKey& press, bool repeated);
  void click(int x, int y, bool pressed);

  // Takes the compositor's configure and close request, and draws and shows
  // what changed.
  void serve();

 private:
  WaylandDisplay& display_;
  const Toplevel& owner_;
  CalendarHost& host_;
  std::optional<Toplevel> toplevel_;
  std::optional<ShmSurface> pixels_;
  const ReportDialog* dialog_ = nullptr;
  int scale_ = 1;        // logical pixels along each pixel of a glyph
  int bufferScale_ = 1;  // buffer pixels along each logical one
  std::uint64_t paintedChanges_ = 0;
  bool paintDue_ = false;
};
