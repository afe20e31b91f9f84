// SPDX-License-Identifier: MIT
#include "window/report_keys.h"

#include <gtest/gtest.h>

namespace {

// Checks which ReportKey reportKeyOf gives for a key press, from a table of SDL key codes and
// modifiers. Each row is one press, and a mismatch is reported under the row's name.
SDL_Keysym key(SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
  SDL_Keysym pressed{};
  pressed.sym = symbol;
  pressed.mod = modifiers;
  return pressed;
}

TEST(ReportKeysOfTheWindow, EachKeyThatABoxAnswersTo) {
  struct Case {
    const char* name;
    SDL_Keysym key;
    ReportKey expected;
  };
  // Shift and CapsLock leave Y and N their meaning, as the key code is SDLK_y or SDLK_n either
  // way. Ctrl or Alt makes them Other, so Ctrl+N does not answer No. For Tab, Shift does count and
  // gives BackTab.
  const Case cases[] = {
      {"Enter", key(SDLK_RETURN), ReportKey::Enter},
      {"keypad Enter", key(SDLK_KP_ENTER), ReportKey::Enter},
      {"Space", key(SDLK_SPACE), ReportKey::Space},
      {"Escape", key(SDLK_ESCAPE), ReportKey::Escape},
      {"Tab", key(SDLK_TAB), ReportKey::Tab},
      {"Shift+Tab", key(SDLK_TAB, KMOD_LSHIFT), ReportKey::BackTab},
      {"Left", key(SDLK_LEFT), ReportKey::Left},
      {"Right", key(SDLK_RIGHT), ReportKey::Right},
      {"y", key(SDLK_y), ReportKey::Yes},
      {"Y", key(SDLK_y, KMOD_LSHIFT), ReportKey::Yes},
      {"n", key(SDLK_n), ReportKey::No},
      {"N with CapsLock", key(SDLK_n, KMOD_CAPS), ReportKey::No},
      {"Ctrl+N", key(SDLK_n, KMOD_LCTRL), ReportKey::Other},
      {"Alt+Y", key(SDLK_y, KMOD_LALT), ReportKey::Other},
      {"a", key(SDLK_a), ReportKey::Other},
      {"F1", key(SDLK_F1), ReportKey::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(reportKeyOf(c.key), c.expected) << c.name;
}

}  // namespace
