// SPDX-License-Identifier: MIT
#include "x11/visual_choice.h"

#include <algorithm>

namespace {

// Where a true-colour visual of this depth stands in the order: smaller first.
int rank(int depth) {
  switch (depth) {
    case 24:
      return 0;
    case 32:
      return 1;
    case 16:
      return 2;
    case 15:
      return 3;
    default:
      // Ranks below 4 are also the depths that servesAsItIs() accepts, so a new case here widens
      // that choice too.
      return 4;
  }
}

}  // namespace

bool servesAsItIs(const VisualOffer& defaultVisual) {
  return defaultVisual.trueColour && rank(defaultVisual.depth) < 4;
}

std::vector<unsigned long> visualsToTry(std::span<const VisualOffer> offers, int failedDepth) {
  std::vector<VisualOffer> usable;
  for (const VisualOffer& offer : offers) {
    const bool depthTaken =
        std::any_of(usable.begin(), usable.end(), [&](const VisualOffer& other) { return other.depth == offer.depth; });
    // A colour-mapped visual never takes a depth's place: only offers already kept count, and the
    // first of a depth wins.
    if (offer.trueColour && offer.depth != failedDepth && !depthTaken) usable.push_back(offer);
  }
  std::stable_sort(usable.begin(), usable.end(), [](const VisualOffer& a, const VisualOffer& b) {
    if (rank(a.depth) != rank(b.depth)) return rank(a.depth) < rank(b.depth);
    // Decides only among depths of rank 4, since the others have a rank each: 12, 15 and 18 bits
    // are tried as 15, 18, 12.
    return a.depth > b.depth;
  });
  std::vector<unsigned long> ids;
  for (const VisualOffer& offer : usable) ids.push_back(offer.id);
  return ids;
}
