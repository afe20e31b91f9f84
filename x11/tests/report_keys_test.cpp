// SPDX-License-Identifier: MIT
#include "x11/report_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// Takes the symbol with the modifiers applied and the one the key gives without them; the press's
// last field stays empty, so reportKeyOf() must decide from symbols and modifiers alone.
PressedKey key(std::uint32_t symbol, std::uint32_t baseSymbol, KeyModifiers modifiers = {}) {
  return PressedKey{symbol, baseSymbol, modifiers, {}};
}

TEST(ReportKeysOfTheWindow, EachKeyThatABoxAnswersTo) {
  struct Case {
    const char* name;
    PressedKey key;
    ReportKey expected;
  };
  // Shift+Tab arrives as XK_ISO_Left_Tab over the base XK_Tab and must become BackTab, not Tab. A
  // capital N with no shift flag is still No, while Ctrl or Alt turns the same letters into Other,
  // so a shortcut does not answer a box.
  const Case cases[] = {
      {"Enter", key(XK_Return, XK_Return), ReportKey::Enter},
      {"keypad Enter", key(XK_KP_Enter, XK_KP_Enter), ReportKey::Enter},
      {"Space", key(XK_space, XK_space), ReportKey::Space},
      {"Escape", key(XK_Escape, XK_Escape), ReportKey::Escape},
      {"Tab", key(XK_Tab, XK_Tab), ReportKey::Tab},
      {"Shift+Tab", key(XK_ISO_Left_Tab, XK_Tab, {.shift = true}), ReportKey::BackTab},
      {"Left", key(XK_Left, XK_Left), ReportKey::Left},
      {"keypad Right", key(XK_KP_Right, XK_KP_Right), ReportKey::Right},
      {"y", key(XK_y, XK_y), ReportKey::Yes},
      {"Y", key(XK_Y, XK_y, {.shift = true}), ReportKey::Yes},
      {"n", key(XK_n, XK_n), ReportKey::No},
      {"N with CapsLock", key(XK_N, XK_n), ReportKey::No},
      {"Ctrl+N", key(XK_n, XK_n, {.ctrl = true}), ReportKey::Other},
      {"Alt+Y", key(XK_y, XK_y, {.alt = true}), ReportKey::Other},
      {"a", key(XK_a, XK_a), ReportKey::Other},
      {"F1", key(XK_F1, XK_F1), ReportKey::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(reportKeyOf(c.key), c.expected) << c.name;
}

}  // namespace
