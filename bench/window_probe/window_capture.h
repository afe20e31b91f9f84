// SPDX-License-Identifier: MIT
// Captures of one X window through MIT-SHM: the server copies the window's
// pixels straight into memory shared with this process, so a capture costs
// one round trip and one copy, about a millisecond or less for a window of
// this size, and can be repeated in a tight loop.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pixels of a capture as 0xRRGGBB (24-bit TrueColor), row by row.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  bool operator==(const Frame&) const = default;
};

// Whether the display has MIT-SHM.
bool hasShm(Display* display);

// The largest viewable top-level window: the display is a fresh server on
// which the measured program is the only client with a window.
std::optional<Window> largestViewableWindow(Display* display);

class WindowCapture {
 public:
  explicit WindowCapture(Display* display) : display_(display) {}
  WindowCapture(const WindowCapture&) = delete;
  WindowCapture& operator=(const WindowCapture&) = delete;
  ~WindowCapture() { detach(); }

  // Captures `window` into `frame`; false when the window cannot be captured
  // (gone, not yet mapped). A window whose size changed is attached anew.
  bool grab(Window window, Frame& frame);

 private:
  bool attach(Window window);
  void detach();

  Display* display_;
  Window window_ = 0;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
};

// Writes a frame as an xwd dump (depth 24, TrueColor, 32 bits a pixel), the
// form that tests/e2e/screen_decoder.py reads.
bool saveXwd(const Frame& frame, const std::string& path);
