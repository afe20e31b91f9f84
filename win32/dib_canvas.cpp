// SPDX-License-Identifier: MIT
#include "win32/dib_canvas.h"

namespace {

// Blue in the lowest byte: a 32-bit DIB's order.
constexpr PixelFormat DibFormat{.bytesPerPixel = 4, .redMask = 0xFF0000, .greenMask = 0x00FF00, .blueMask = 0x0000FF};

}  // namespace

// The buffer returned points into bytes_, which the next call may reallocate or reuse: paint and
// put one strip before asking for another.
PixelBuffer DibCanvas::strip(int left, int top, int width, int height) {
  // Four bytes a pixel keep every row on the DWORD boundary a DIB needs, without padding: 9 pixels
  // make 36 bytes.
  const int pitch = width * DibFormat.bytesPerPixel;
  const auto size = static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height);
  // Grows but never shrinks, and earlier pixels stay in it, so the painter has to cover the whole
  // strip.
  if (bytes_.size() < size) bytes_.resize(size);
  strip_ = PixelBuffer{bytes_.data(), left, top, width, height, pitch, DibFormat};
  return strip_;
}

void DibCanvas::put() {
  if (strip_.width <= 0 || strip_.height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = strip_.width;
  info.bmiHeader.biHeight = -strip_.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = GetDC(window_);
  if (dc == nullptr) return;
  SetDIBitsToDevice(dc, strip_.left, strip_.top, static_cast<DWORD>(strip_.width), static_cast<DWORD>(strip_.height), 0,
                    0, 0, static_cast<UINT>(strip_.height), strip_.pixels, &info, DIB_RGB_COLORS);
  ReleaseDC(window_, dc);
}

void DibCanvas::clear() {
  HDC dc = GetDC(window_);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  // A stock brush is the system's and needs no DeleteObject.
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window_, dc);
}
