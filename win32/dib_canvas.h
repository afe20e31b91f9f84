// SPDX-License-Identifier: MIT
#pragma once
// Pixels painted in the program's memory, put into the window's client area
// with SetDIBitsToDevice: a top-down 32-bit device-independent bitmap, each
// pixel blue, green, red and an unused byte, as the screen's own format is
// on every Windows display. A change is put as small as the painter makes
// it (a typed key is its row of two cells); the program keeps no copy of
// a whole frame, and one strip of memory, as large as the largest put so
// far, serves every put.

#include <vector>

#include "desktop/pixel_buffer.h"
#include "desktop/pixel_target.h"
#include "win32/windows_headers.h"

class DibCanvas final : public PixelTarget {
 public:
  explicit DibCanvas(HWND window) : window_(window) {}
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  PixelBuffer strip(int left, int top, int width, int height) override;
  // Puts the strip into the window at once.
  void put() override;
  // Makes the whole client area black.
  void clear() override;

 private:
  HWND window_;
  std::vector<unsigned char> bytes_;
  PixelBuffer strip_;
};
