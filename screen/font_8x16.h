// SPDX-License-Identifier: MIT
#pragma once
// The compiled-in character font: one 8x16 glyph for each of the 256 codes.

#include <array>

constexpr int GlyphWidth = 8;
constexpr int GlyphHeight = 16;

// Sixteen lines, top first; the leftmost pixel of a line is its high bit.
using Glyph = std::array<unsigned char, GlyphHeight>;

extern const std::array<Glyph, 256> FontGlyphs;
