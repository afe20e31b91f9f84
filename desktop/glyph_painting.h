// SPDX-License-Identifier: MIT
#pragma once
// Glyphs of the compiled-in font in the 16-colour text palette, painted
// straight into pixels of the window's format, each glyph pixel a square
// block of whole pixels.

#include "desktop/pixel_buffer.h"
#include "screen/text_palette.h"
#include "screen/text_screen.h"

// Paints the glyph of `code` in these text colours with its top left corner
// at the window's pixel (left, top), each of its pixels `scale` x `scale`
// pixels. A glyph that does not lie wholly inside the buffer is left out.
void paintGlyph(const PixelBuffer& buffer, int left, int top, unsigned char code, TextColour colour, bool withCursor,
                int scale = 1);

// Paints the window's rectangle at (x, y) of width x height, clipped to the
// buffer, in one palette colour.
void paintRectangle(const PixelBuffer& buffer, int x, int y, int width, int height, unsigned char colour);
