// SPDX-License-Identifier: MIT
#pragma once
// How a cell of the text screen looks, apart from any pixel format: the
// 16-colour text palette and the lit pixels of each line of a glyph, with the
// text cursor drawn over it. Every front end that paints pixels (the window,
// the page) paints from these, so they look the same to the pixel.

#include <cstdint>

// The palette colour as 0xRRGGBB; only the low four bits of `colour` count.
std::uint32_t paletteRgb(unsigned char colour);

// The cursor is an underline over the two bottom lines of its cell, below
// the underscore and the descenders of the font.
constexpr int CursorFirstLine = 14;

// The lit pixels of one line (0 to 15) of the glyph of `code`, the high bit
// the leftmost, with the cursor underline over its two bottom lines when
// `withCursor`.
unsigned glyphLine(unsigned char code, int line, bool withCursor);
