// SPDX-License-Identifier: MIT
#pragma once
// The whole scale a surface's buffers are drawn at (wl_surface's buffer
// scale), from the outputs it is on: the largest of their scales, so that
// on a display of scale 2 every pixel of a glyph is 2x2 of the display's
// pixels, never enlarged by the compositor. Before the surface is on any
// output (its first frame) the largest scale of all outputs, so that the
// first frame is already sharp where there is one. At least 1.

#include <span>

#include "desktop/screen_placement.h"

int bufferScaleOf(std::span<const int> enteredScales, std::span<const int> allScales);

// Where the compositor tells a surface its preferred scale exactly
// (wp_fractional_scale_v1, in 120ths: 180 is 1.5), the surface is drawn at
// its size in the display's own pixels and shown at its logical size
// through a viewport: a logical length of `logical` is this many buffer
// pixels, rounded half away from zero as the protocol has it.
int fractionalLength(int logical, int scale120);

// A surface's buffer at whole scale `scale` is width x height buffer
// pixels, both multiples of the scale. `area` of it grown outwards to
// whole logical pixels (its edges multiples of the scale) and kept inside
// the buffer: what a subsurface laid over it, placed in logical pixels,
// covers. Empty where `area` is.
PixelArea wholeLogicalArea(const PixelArea& area, int scale, int width, int height);
