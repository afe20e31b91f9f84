// SPDX-License-Identifier: MIT
#include "web/pixel_screen.h"

#include <bit>

namespace {

// A canvas's pixels: the bytes red, green, blue and alpha in this order
// whatever the machine's byte order, each pixel opaque.
constexpr PixelFormat RgbaBytes = std::endian::native == std::endian::little
                                      ? PixelFormat{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}
                                      : PixelFormat{4, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};

}  // namespace

PixelScreen::PixelScreen()
    : target_(pixels_.data(), ScreenPixelWidth, ScreenPixelHeight, RgbaBytes),
      painter_(target_, ScreenPixelWidth, ScreenPixelHeight) {
  // Black all over, and all of it to be put the first time.
  target_.clear();
}

PixelArea PixelScreen::paint(const ShownScreen& shown) {
  painter_.paint(shown.cells, CellPlace{shown.cursorRow, shown.cursorColumn});
  return target_.takePut();
}
