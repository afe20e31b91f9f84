// SPDX-License-Identifier: MIT
#pragma once
// The pixels of one Wayland surface (the calendar's window, a report box):
// painted into a frame of the program's own memory (desktop/memory_target.h)
// and shown through wl_shm buffers of XRGB8888, as the painters' default
// format is. Showing copies into a buffer the compositor does not hold only
// what that buffer lacks (wayland/buffer_ring.h), attaches it, damages in
// buffer pixels only what was put since the last frame and commits. A
// frame that follows the one before it within FrameInterval (a burst:
// typing, a paste, a resize) asks for a frame callback, and the next frame
// waits for it, so that the program draws no faster than the compositor
// shows; a frame on its own (the cursor's blink while a question waits)
// asks for none, and costs the loop no second wake-up. A frame also waits
// for a buffer's release where all are held: what is painted meanwhile is
// kept and shown with the next frame.

#include <wayland-client.h>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "desktop/memory_target.h"
#include "desktop/pixel_target.h"
#include "wayland/buffer_ring.h"
#include "wayland/wayland_display.h"

// A frame of a display of 60 Hz: frames closer together than this are a
// burst, which frame callbacks pace.
constexpr std::chrono::milliseconds FrameInterval{16};

class ShmSurface final : public PixelTarget {
 public:
  ShmSurface(const WaylandDisplay& display, wl_surface* surface);
  ~ShmSurface() override;
  ShmSurface(const ShmSurface&) = delete;
  ShmSurface& operator=(const ShmSurface&) = delete;

  // A frame of width x height buffer pixels, black; the old buffers are
  // let go.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  PixelBuffer strip(int left, int top, int width, int height) override;
  void put() override;
  void clear() override;

  // Shows what was put since the last frame, at this buffer scale (and,
  // with `viewport`, at that logical size), when the last frame was shown
  // and a buffer is free; false when nothing was shown. `force` shows the
  // frame even when nothing changed (a surface's first, a new scale).
  bool show(int bufferScale, bool force);
  // Something painted waits to be shown.
  bool waiting() const { return unshown_.width > 0 || forced_; }

 private:
  struct Buffer {
    ShmSurface* owner = nullptr;
    int index = 0;
    wl_buffer* buffer = nullptr;
    unsigned char* pixels = nullptr;
    std::size_t size = 0;
  };
  bool makeBuffer(int index);
  void dropBuffers();
  static void released(void* data, wl_buffer* buffer);
  static void frameDone(void* data, wl_callback* callback, uint32_t time);

  const WaylandDisplay& display_;
  wl_surface* surface_;
  int width_ = 0;
  int height_ = 0;
  int shownScale_ = 0;
  std::vector<unsigned char> frame_;
  std::optional<MemoryTarget> memory_;
  BufferRing ring_;
  std::array<Buffer, BufferRing::MostBuffers> buffers_{};
  PixelArea unshown_{};  // put since the last frame was shown
  bool forced_ = false;
  wl_callback* frameCallback_ = nullptr;  // asked for by the last frame, until it is shown
  std::chrono::steady_clock::time_point lastShown_{};
};
