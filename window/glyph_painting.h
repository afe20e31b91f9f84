// SPDX-License-Identifier: MIT
#pragma once
// Glyphs of the compiled-in font in the 16-colour text palette, painted
// straight into a surface of any pixel format, each glyph pixel a square
// block of whole pixels.

#include <SDL.h>

#include <cstdint>

#include "screen/text_palette.h"
#include "screen/text_screen.h"

// The surface's pixel value of a palette colour.
Uint32 pixelOf(const SDL_PixelFormat* format, unsigned char colour);

// Stores one pixel value at `at`, in a format of `bytesPerPixel` bytes.
void putPixel(unsigned char* at, int bytesPerPixel, Uint32 pixel);

// Paints the glyph of `code` in these text colours with its top left corner
// at (left, top), each of its pixels `scale` x `scale` pixels of `surface`.
// A glyph that does not lie wholly inside the surface is left out.
void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor,
                int scale = 1);
