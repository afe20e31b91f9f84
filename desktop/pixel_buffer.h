// SPDX-License-Identifier: MIT
#pragma once
// Pixels in the program's own memory, in the true-colour format of where
// they go: 2, 3 or 4 bytes a pixel, each pixel's bytes in the machine's own
// order, its red, green and blue bits where the format's masks say. An X
// visual's are 5-6-5 at depth 16, 8-8-8 at depths 24 and 32, 10-10-10 at
// depth 30, and an X image over these bytes is put as it is
// (x11/x11_drawing.h); a page's canvas takes red, green, blue and an opaque
// alpha, a byte each in that order (web/pixel_screen.h).
//
// A buffer holds a rectangle of a window: its first pixel is the window's
// pixel (left, top), and painters address it in window coordinates, so that
// a row of cells, a cell or the whole window can be painted alike.

#include <cstdint>

struct PixelFormat {
  int bytesPerPixel = 4;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  // Bits set in every pixel: an alpha channel, always opaque; none where
  // the format has no alpha, as an X visual's has not.
  std::uint32_t alphaMask = 0;
};

// The pixel value of 0xRRGGBB in `format`: each 8-bit channel scaled to the
// width of its mask, rounded to nearest (c * (2^w - 1) / 255), which keeps an
// 8-bit channel as it is and makes black 0 but for the alpha's bits.
std::uint32_t pixelOf(const PixelFormat& format, std::uint32_t rgb);

// The 0xRRGGBB of a pixel value: each channel scaled back to 8 bits.
std::uint32_t rgbOf(const PixelFormat& format, std::uint32_t pixel);

struct PixelBuffer {
  unsigned char* pixels = nullptr;
  int left = 0;  // the window pixel that the first one is
  int top = 0;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  PixelFormat format;

  // Whether the window's rectangle at (x, y) of width x height lies wholly
  // inside the buffer.
  bool holds(int x, int y, int w, int h) const {
    return x >= left && y >= top && x + w <= left + width && y + h <= top + height;
  }
  // The bytes of the window's pixel (x, y), which the buffer holds.
  unsigned char* at(int x, int y) const { return pixels + (y - top) * pitch + (x - left) * format.bytesPerPixel; }
};

// Stores one pixel value at `at`, in a format of `bytesPerPixel` bytes.
void putPixel(unsigned char* at, int bytesPerPixel, std::uint32_t pixel);
// The pixel value stored at `at`.
std::uint32_t pixelStoredAt(const unsigned char* at, int bytesPerPixel);
