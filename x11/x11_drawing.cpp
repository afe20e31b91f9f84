// SPDX-License-Identifier: MIT
#include "x11/x11_drawing.h"

#include <bit>

// The GC goes with the X connection, which ends with the process.
X11Canvas::X11Canvas(const X11Display& x, Window window)
    : x_(x), window_(window), gc_(XCreateGC(x.display, window, 0, nullptr)) {}

PixelBuffer X11Canvas::strip(int left, int top, int width, int height) {
  const int bytesPerPixel = x_.format.bytesPerPixel;
  // Rows of whole 32-bit units, as X images of any pixel size are padded.
  const int pitch = (width * bytesPerPixel + 3) / 4 * 4;
  const auto size = static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height);
  if (bytes_.size() < size) bytes_.resize(size);
  strip_ = PixelBuffer{bytes_.data(), left, top, width, height, pitch, x_.format};
  return strip_;
}

void X11Canvas::put() {
  if (strip_.width <= 0 || strip_.height <= 0) return;
  XImage image{};
  image.width = strip_.width;
  image.height = strip_.height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(strip_.pixels);
  // The pixels are in the machine's byte order: Xlib swaps them for a server
  // of the other order.
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = x_.depth;
  image.bytes_per_line = strip_.pitch;
  image.bits_per_pixel = 8 * strip_.format.bytesPerPixel;
  image.red_mask = strip_.format.redMask;
  image.green_mask = strip_.format.greenMask;
  image.blue_mask = strip_.format.blueMask;
  if (XInitImage(&image) == 0) return;
  XPutImage(x_.display, window_, gc_, &image, 0, 0, strip_.left, strip_.top, static_cast<unsigned>(strip_.width),
            static_cast<unsigned>(strip_.height));
}

void X11Canvas::clear() { XClearWindow(x_.display, window_); }
