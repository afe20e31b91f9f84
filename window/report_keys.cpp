// SPDX-License-Identifier: MIT
#include "window/report_keys.h"

// Sorts a key press by its symbol into the keys the report box tells apart; Shift matters only for
// Tab, and unlisted keys become Other.
ReportKey reportKeyOf(const SDL_Keysym& key) {
  // Ctrl+Y gives Other, but Shift+Y still gives Yes: the symbol stays SDLK_y.
  const bool plain = (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
  switch (key.sym) {
    case SDLK_TAB:
      return (key.mod & KMOD_SHIFT) != 0 ? ReportKey::BackTab : ReportKey::Tab;
    case SDLK_LEFT:
      return ReportKey::Left;
    case SDLK_RIGHT:
      return ReportKey::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return ReportKey::Enter;
    case SDLK_SPACE:
      return ReportKey::Space;
    case SDLK_ESCAPE:
      return ReportKey::Escape;
    case SDLK_y:
      return plain ? ReportKey::Yes : ReportKey::Other;
    case SDLK_n:
      return plain ? ReportKey::No : ReportKey::Other;
    default:
      return ReportKey::Other;
  }
}
