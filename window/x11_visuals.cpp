// SPDX-License-Identifier: MIT
#include "window/x11_visuals.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "window/x11_window.h"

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
      return 4;
  }
}

}  // namespace

std::vector<unsigned long> visualsToTry(std::span<const VisualOffer> offers, int failedDepth) {
  std::vector<VisualOffer> usable;
  for (const VisualOffer& offer : offers) {
    // Only visuals already taken count, so a colour-mapped visual does not use up its depth: of
    // two offers at depth 24, the first not true-colour, the second is taken.
    const bool depthTaken = std::any_of(usable.begin(), usable.end(),
                                        [&](const VisualOffer& other) { return other.depth == offer.depth; });
    if (offer.trueColour && offer.depth != failedDepth && !depthTaken) usable.push_back(offer);
  }
  // The order is by rank, then by depth for those that share rank 4. With 30 failed, offers of
  // depths 12, 16, 32 and 24 come out as 24, 32, 16, 12.
  std::stable_sort(usable.begin(), usable.end(), [](const VisualOffer& a, const VisualOffer& b) {
    if (rank(a.depth) != rank(b.depth)) return rank(a.depth) < rank(b.depth);
    return a.depth > b.depth;
  });
  std::vector<unsigned long> ids;
  for (const VisualOffer& offer : usable) ids.push_back(offer.id);
  return ids;
}

std::optional<ScreenVisuals> screenVisualsOf(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return std::nullopt;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return std::nullopt;
  const int screen = XScreenNumberOfScreen(attributes.screen);
  ScreenVisuals visuals;
  visuals.defaultDepth = DefaultDepth(x11->display, screen);
  // VisualScreenMask makes Xlib compare the screen field alone, so visuals of every class and
  // depth on this screen are returned; visualsToTry does the choosing.
  XVisualInfo wanted{};
  wanted.screen = screen;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(x11->display, VisualScreenMask, &wanted, &count);
  for (int i = 0; i < count; ++i) {
    visuals.offers.push_back({found[i].visualid, found[i].c_class == TrueColor, found[i].depth});
  }
  // Xlib allocated the array, which is null when no visual matched; count is then 0 and the offers
  // stay empty.
  if (found != nullptr) XFree(found);
  return visuals;
}
