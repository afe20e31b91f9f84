// SPDX-License-Identifier: MIT
#pragma once
// The visual that the windows' pixels are read in. The screen's default
// visual serves when it is true colour of a depth whose pixels the program
// paints as they are read back (15, 16, 24 or 32 bits). Otherwise (a 30-bit
// deep screen, 10 bits a colour, or an 8-bit one with a colour map) the
// window takes the first of the X server's other visuals, in this order: a
// 24-bit true-colour visual; a 32-bit one (the one with alpha that
// compositing offers, painted opaque); 16 and 15 bits; any other true-colour
// depth, deeper first. A screen that offers none of these cannot show the
// window.

#include <span>
#include <vector>

struct VisualOffer {
  unsigned long id = 0;
  bool trueColour = false;
  int depth = 0;
};

// Whether the default visual is taken as it is.
bool servesAsItIs(const VisualOffer& defaultVisual);

// The ids of `offers` to try, best first, as above: one visual of each depth
// (the visuals of one depth share their pixel format), none of
// `failedDepth`, the default's.
std::vector<unsigned long> visualsToTry(std::span<const VisualOffer> offers, int failedDepth);
