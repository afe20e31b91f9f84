// SPDX-License-Identifier: MIT
#include "wayland/buffer_ring.h"

#include <gtest/gtest.h>

#include "wayland/output_scale.h"

namespace {

// Checks how the ring hands out buffers and keeps count of what each one lacks, by playing the
// surface's part: pick, make where new, take the stale area, then report changes and releases. No
// Wayland connection is needed, as the ring deals only in indices and rectangles. The arithmetic
// for joining areas and for scales is checked after it.
constexpr PixelArea Whole{0, 0, 640, 400};

class BufferRingTest : public testing::Test {
 protected:
  BufferRingTest() { ring.reset(640, 400); }
  // Picks the next buffer, making it where it is new; its index.
  int show() {
    const std::optional<int> index = ring.pick();
    EXPECT_TRUE(index);
    if (*index == ring.count()) ring.made();
    return *index;
  }
  BufferRing ring;
};

TEST_F(BufferRingTest, ANewBufferLacksTheWholeFrame) {
  const int first = show();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(ring.takeStale(first), Whole);
}

TEST_F(BufferRingTest, AReleasedBufferIsUsedAgainAndLacksOnlyWhatChangedSince) {
  const int first = show();
  ring.takeStale(first);
  // Comes after the first buffer took its whole frame, so that buffer owes this area from now on.
  ring.changed({8, 16, 8, 16});
  const int second = show();
  EXPECT_EQ(second, 1);  // the first is still held
  EXPECT_EQ(ring.takeStale(second), Whole);
  ring.released(first);
  ring.changed({16, 32, 8, 16});
  EXPECT_EQ(show(), first);
  // The two changes span x 8 to 24 and y 16 to 48, joined into one rectangle of 16x32.
  EXPECT_EQ(ring.takeStale(first), (PixelArea{8, 16, 16, 32}));
  // Shown, it lacks nothing until the next change.
  ring.released(first);
  EXPECT_EQ(show(), first);
  EXPECT_EQ(ring.takeStale(first), PixelArea{});
}

TEST_F(BufferRingTest, AllHeldMeansTheFrameWaits) {
  // Makes as many buffers as the ring allows, with no release in between.
  for (int i = 0; i < BufferRing::MostBuffers; ++i) ring.takeStale(show());
  EXPECT_FALSE(ring.pick());
  ring.released(1);
  EXPECT_EQ(ring.pick(), 1);
}

TEST_F(BufferRingTest, ANewSizeForgetsEveryBuffer) {
  ring.takeStale(show());
  ring.reset(1280, 800);
  EXPECT_EQ(ring.count(), 0);
  // The count starts over, so show() makes a buffer again, and it lacks all of the new size.
  EXPECT_EQ(ring.takeStale(show()), (PixelArea{0, 0, 1280, 800}));
}

TEST(Unite, IsTheRectangleAroundBothAndIgnoresEmptyOnes) {
  EXPECT_EQ(unite({0, 0, 8, 16}, {24, 32, 8, 16}), (PixelArea{0, 0, 32, 48}));
  EXPECT_EQ(unite({}, {24, 32, 8, 16}), (PixelArea{24, 32, 8, 16}));
  // A width of 0 makes the second area empty whatever its height; its corner at (5, 5) must not
  // stretch the result.
  EXPECT_EQ(unite({24, 32, 8, 16}, {5, 5, 0, 10}), (PixelArea{24, 32, 8, 16}));
}

TEST(BufferScale, IsTheLargestOfTheOutputsTheSurfaceIsOn) {
  const int two[] = {2};
  const int oneAndThree[] = {1, 3};
  EXPECT_EQ(bufferScaleOf(two, oneAndThree), 2);
  EXPECT_EQ(bufferScaleOf({}, oneAndThree), 3);  // on none yet: the largest there is
  EXPECT_EQ(bufferScaleOf({}, {}), 1);
}

TEST(FractionalLength, IsTheLogicalLengthAtTheScaleRoundedHalfUp) {
  EXPECT_EQ(fractionalLength(640, 120), 640);
  EXPECT_EQ(fractionalLength(640, 180), 960);   // 1.5
  EXPECT_EQ(fractionalLength(641, 180), 962);   // 961.5
  EXPECT_EQ(fractionalLength(400, 150), 500);   // 1.25
  EXPECT_EQ(fractionalLength(401, 130), 434);   // 434.42
  // 7 * 126 is 882; with 60 added, 942 / 120 is cut to 7.
  EXPECT_EQ(fractionalLength(7, 126), 7);       // 7.35
}

}  // namespace
