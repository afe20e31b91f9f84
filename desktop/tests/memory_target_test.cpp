// SPDX-License-Identifier: MIT
// A frame in memory as painters' target: strips are its own pixels, and
// what was put comes back as one rectangle around all of it.

#include "desktop/memory_target.h"

#include <gtest/gtest.h>

#include <vector>

#include "desktop/glyph_painting.h"

namespace {

// Red, green, blue and alpha a byte each, as a canvas has them on a
// little-endian machine.
constexpr PixelFormat Rgba{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};

TEST(MemoryTarget, StripsAreTheFramesOwnPixelsAndPutsGatherIntoOneRectangle) {
  constexpr int Width = 40, Height = 32;
  std::vector<unsigned char> frame(Width * Height * 4, 0x5A);
  MemoryTarget target(frame.data(), Width, Height, Rgba);
  EXPECT_EQ(target.takePut().width, 0);  // nothing put yet

  target.clear();
  for (std::size_t i = 0; i < frame.size(); i += 4) {
    ASSERT_EQ(frame[i] | frame[i + 1] | frame[i + 2], 0) << i / 4;
    ASSERT_EQ(frame[i + 3], 0xFF) << i / 4;  // black, opaque
  }
  EXPECT_EQ(target.takePut(), (PixelArea{0, 0, Width, Height}));
  EXPECT_EQ(target.takePut().width, 0);  // taken once

  // A glyph painted into a strip lands at its place in the frame.
  const PixelBuffer strip = target.strip(16, 10, 8, 16);
  paintGlyph(strip, 16, 10, 0xDB, TextColour{15, Black}, false);  // the full block in white
  target.put();
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const bool inside = x >= 16 && x < 24 && y >= 10 && y < 26;
      ASSERT_EQ(frame[(y * Width + x) * 4], inside ? 0xFF : 0) << x << "," << y;
    }
  }
  // Two strips far apart: the rectangle around both.
  target.strip(2, 20, 4, 4);
  target.put();
  EXPECT_EQ(target.takePut(), (PixelArea{2, 10, 22, 16}));
  // A strip painted but not put is not counted.
  target.strip(0, 0, 8, 8);
  EXPECT_EQ(target.takePut().width, 0);
}

}  // namespace
