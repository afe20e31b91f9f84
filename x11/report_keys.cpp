// SPDX-License-Identifier: MIT
#include "x11/report_keys.h"

#include <X11/keysym.h>

// Matches the looked-up symbol first, then the first-level one for y and n alone; a press that
// fits neither is Other.
ReportKey reportKeyOf(const PressedKey& press) {
  // Consulted for y and n only: Shift+Y is still Yes and Ctrl+Y is Other, while Ctrl+Enter stays
  // Enter.
  const bool plain = !press.modifiers.ctrl && !press.modifiers.alt;
  switch (press.symbol) {
    case XK_Tab:
      // Covers layouts where Shift leaves the symbol as Tab instead of ISO_Left_Tab.
      return press.modifiers.shift ? ReportKey::BackTab : ReportKey::Tab;
    case XK_ISO_Left_Tab:
      return ReportKey::BackTab;
    case XK_Left:
    case XK_KP_Left:
      return ReportKey::Left;
    case XK_Right:
    case XK_KP_Right:
      return ReportKey::Right;
    case XK_Return:
    case XK_KP_Enter:
      return ReportKey::Enter;
    case XK_space:
      return ReportKey::Space;
    case XK_Escape:
      return ReportKey::Escape;
    default:
      break;
  }
  // By the key's cap, whatever Shift or CapsLock made of it.
  if (press.baseSymbol == XK_y) return plain ? ReportKey::Yes : ReportKey::Other;
  if (press.baseSymbol == XK_n) return plain ? ReportKey::No : ReportKey::Other;
  return ReportKey::Other;
}
