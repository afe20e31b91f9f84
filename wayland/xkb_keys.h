// SPDX-License-Identifier: MIT
#pragma once
// The keyboard as a Wayland compositor describes it, through xkbcommon: the
// keymap it sends (a new one may come at any time: another layout, or each
// virtual keyboard's own), the modifiers' state it reports, and the
// locale's compose table (dead keys, Multi_key sequences). Each press is
// made into the press the key translator takes (keysyms/key_translation.h):
// the keysym looked up in the state, the key's own first-level keysym, the
// modifiers, and its text from the xkb state or the compose table, never
// from a keycode and Shift. Pure: no compositor; a keymap comes as text.

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "keysyms/key_translation.h"

class XkbKeys {
 public:
  // Compose sequences from the compose table of `locale` (the locale's
  // character type, as setlocale names it); none where it has none.
  explicit XkbKeys(const char* locale);
  ~XkbKeys();
  XkbKeys(const XkbKeys&) = delete;
  XkbKeys& operator=(const XkbKeys&) = delete;

  // A keymap in xkbcommon's text form (XKB_KEYMAP_FORMAT_TEXT_V1); false,
  // and the keymap before it kept, when it cannot be read. Modifiers start
  // released, and a sequence being composed is dropped.
  bool setKeymap(std::string_view text);
  // The same from a keymap's names (rules, model, layout, variant,
  // options), as a keymap written by hand in a test.
  bool setKeymapByNames(const char* layout, const char* variant);
  bool hasKeymap() const { return keymap_ != nullptr; }

  // The modifiers' state as the compositor reports it.
  void setModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);

  // A press of the key with this Wayland keycode (evdev's, 8 less than
  // xkb's), with its text in `text`, which holds it while the press is
  // used. A press that a compose sequence takes without ending it has
  // symbol 0 and no text, and nothing to type; a sequence ended gives the
  // composed text with symbol 0, as an input method gives it.
  PressedKey press(std::uint32_t keycode, std::string& text);
  // Whether the key repeats while held, as the keymap says.
  bool repeats(std::uint32_t keycode) const;

 private:
  void dropKeymap();

  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  xkb_compose_table* composeTable_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
};
