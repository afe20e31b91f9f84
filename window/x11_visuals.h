// SPDX-License-Identifier: MIT
#pragma once
// The visual that the window's pixels are read in, where the screen's
// default visual has a pixel format that the window library cannot paint:
// a 30-bit deep screen (10 bits a colour) or an 8-bit one with a colour map.
// Their X servers offer other visuals beside the default. The window then
// takes the first of these, in this order, that the library can paint: a
// 24-bit true-colour visual; a 32-bit one (the one with alpha that
// compositing offers, which the library paints opaque); 16 and 15 bits; any
// other true-colour depth, deeper first. A screen that offers none of these
// cannot show the window.
//
// The window's pixels are painted in the surface's own format in every case
// (window/glyph_painting.h): the visual decides only that format.

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

struct VisualOffer {
  unsigned long id = 0;
  bool trueColour = false;
  int depth = 0;
};

// The ids of `offers` to try, best first, as above: one visual of each depth
// (the visuals of one depth share their pixel format), none of
// `failedDepth`, the default's, which the library could not paint.
std::vector<unsigned long> visualsToTry(std::span<const VisualOffer> offers, int failedDepth);

struct ScreenVisuals {
  int defaultDepth = 0;  // of the screen's default visual
  std::vector<VisualOffer> offers;
};

// The visuals that the X server of `window` offers on the window's screen;
// nothing when it is not an X11 window.
std::optional<ScreenVisuals> screenVisualsOf(SDL_Window* window);
