// SPDX-License-Identifier: MIT
#include "desktop/memory_target.h"

#include <algorithm>

#include "desktop/glyph_painting.h"

MemoryTarget::MemoryTarget(unsigned char* pixels, int width, int height, const PixelFormat& format)
    : frame_{pixels, 0, 0, width, height, width * format.bytesPerPixel, format} {}

PixelBuffer MemoryTarget::strip(int left, int top, int width, int height) {
  // Starting from the frame keeps its pitch and format, so stepping down a row in the strip still
  // skips a full frame row. Each call replaces the strip that put() counts.
  strip_ = frame_;
  strip_.pixels = frame_.at(left, top);
  strip_.left = left;
  strip_.top = top;
  strip_.width = width;
  strip_.height = height;
  return strip_;
}

void MemoryTarget::put() {
  if (strip_.width <= 0 || strip_.height <= 0) return;
  // An empty area is replaced, not merged, or its leftover edges would stretch the new rectangle.
  if (putRight_ <= putLeft_) {
    putLeft_ = strip_.left;
    putTop_ = strip_.top;
    putRight_ = strip_.left + strip_.width;
    putBottom_ = strip_.top + strip_.height;
    return;
  }
  putLeft_ = std::min(putLeft_, strip_.left);
  putTop_ = std::min(putTop_, strip_.top);
  putRight_ = std::max(putRight_, strip_.left + strip_.width);
  putBottom_ = std::max(putBottom_, strip_.top + strip_.height);
}

void MemoryTarget::clear() {
  paintRectangle(frame_, 0, 0, frame_.width, frame_.height, Black);
  // Goes through strip() and put() to count the whole frame, which also makes it the current
  // strip.
  strip(0, 0, frame_.width, frame_.height);
  put();
}

PixelArea MemoryTarget::takePut() {
  if (putRight_ <= putLeft_) return {};
  const PixelArea area{putLeft_, putTop_, putRight_ - putLeft_, putBottom_ - putTop_};
  // Equal left and right edges mark the area empty.
  putRight_ = putLeft_;
  return area;
}
