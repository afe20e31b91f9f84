// SPDX-License-Identifier: MIT
#pragma once
// A toplevel of the shell (xdg_toplevel) with the surface it shows: the
// calendar's window, or a report box parented to it. It keeps what the
// compositor asked for until the loop takes it: a configure (the size it
// suggests, 0 where the client chooses, and whether it is fullscreen), a
// close request, and the outputs the surface is on, whose scales decide
// the buffer scale (wayland/output_scale.h), or the exact scale that the
// compositor prefers for it where it offers fractional scales with a
// viewporter. Decorations are the compositor's where it offers them
// (xdg-decoration); where it does not, libdecor's (wayland/libdecor_loader.h),
// which then makes the shell's toplevel itself and fits its frame around
// the size the loop draws at (setContentSize).

#include <wayland-client.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wayland/wayland_display.h"

struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;
struct wp_viewport;
struct wp_fractional_scale_v1;
struct libdecor_frame;
struct libdecor_configuration;
struct Libdecor;

// What a configure asked for.
struct ToplevelConfigure {
  int width = 0;  // logical pixels; 0: the client's choice
  int height = 0;
  bool fullscreen = false;
};

class Toplevel {
 public:
  // A toplevel titled `title`, of the program's app_id; with `parent`, a
  // dialog of that toplevel. Committed without a buffer: the compositor
  // answers with its first configure.
  Toplevel(WaylandDisplay& display, const std::string& title, const Toplevel* parent);
  ~Toplevel();
  Toplevel(const Toplevel&) = delete;
  Toplevel& operator=(const Toplevel&) = delete;

  wl_surface* surface() const { return surface_; }

  // A configure waits: acknowledged by taking it, and the next buffer
  // committed is for it.
  bool configurePending() const { return pendingSerial_.has_value(); }
  ToplevelConfigure takeConfigure();
  // The latest configure taken.
  const ToplevelConfigure& configured() const { return configured_; }
  bool configuredOnce() const { return configuredOnce_; }

  // The compositor asked the toplevel to close (its close button, a
  // keyboard shortcut, a tool).
  bool closeRequested() const { return closeRequested_; }

  // The whole scale for its buffers, from the outputs it is on.
  int bufferScale() const;
  // The compositor's exact scale for it, in 120ths, where it tells one
  // (wp_fractional_scale_v1 with a viewport): the surface is then drawn at
  // its size in the display's pixels, at buffer scale 1, and shown at its
  // logical size (setShownSize). Nothing until it has told one.
  std::optional<int> exactScale() const;
  // The logical size a buffer drawn at the exact scale is shown at.
  void setShownSize(int width, int height);

  // The logical size the program draws at, which decorations drawn in the
  // client are fitted around; nothing to do where the compositor draws them.
  void setContentSize(int width, int height);

  void setFixedSize(int width, int height);
  void setFullscreen(bool fullscreen);

 private:
  static void surfaceEnter(void* data, wl_surface*, wl_output* output);
  static void surfaceLeave(void* data, wl_surface*, wl_output* output);
  static void shellConfigure(void* data, xdg_surface*, uint32_t serial);
  static void toplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array* states);
  static void toplevelClose(void* data, xdg_toplevel*);
  static void preferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale);
  static void decoratedConfigure(libdecor_frame* frame, libdecor_configuration* configuration, void* data);
  static void decoratedClose(libdecor_frame*, void* data);
  static void decoratedCommit(libdecor_frame*, void* data);
  static void dismissPopup(libdecor_frame*, const char*, void*) {}
  // Fits libdecor's frame around the content size, answering `configuration`
  // (null: a change of the program's own).
  void commitDecorated(libdecor_configuration* configuration);

  WaylandDisplay& display_;
  wl_surface* surface_ = nullptr;
  xdg_surface* shellSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  zxdg_toplevel_decoration_v1* decoration_ = nullptr;
  Libdecor* decor_ = nullptr;  // with frame_, where libdecor decorates the toplevel
  libdecor_frame* frame_ = nullptr;
  int contentWidth_ = 0;
  int contentHeight_ = 0;
  wp_viewport* viewport_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  int preferred120_ = 0;  // 0: not told yet
  ToplevelConfigure proposed_;  // by the latest toplevel configure
  ToplevelConfigure configured_;
  std::optional<std::uint32_t> pendingSerial_;
  bool configuredOnce_ = false;
  bool closeRequested_ = false;
  std::vector<wl_output*> entered_;
};
