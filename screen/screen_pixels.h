// SPDX-License-Identifier: MIT
#pragma once
// The text screen in pixels, as the window and the page paint it: 80 x 25
// cells of the font's 8 x 16.

#include "screen/font_8x16.h"
#include "screen/text_screen.h"

constexpr int ScreenPixelWidth = ScreenColumns * GlyphWidth;  // 640
constexpr int ScreenPixelHeight = ScreenRows * GlyphHeight;   // 400
