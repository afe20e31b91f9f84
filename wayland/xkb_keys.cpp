// SPDX-License-Identifier: MIT
#include "wayland/xkb_keys.h"

#include <cstdlib>
#include <string>

namespace {

// xkb keycodes are evdev's plus 8, as in X.
constexpr std::uint32_t EvdevOffset = 8;

// xkbcommon answers -1 for a modifier name the keymap lacks, so the comparison with 0 counts such
// a modifier as released.
bool active(xkb_state* state, const char* modifier) {
  return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

}  // namespace

// Each step that fails leaves the later pointers null, and the other methods test for that:
// without a context no keymap is taken, and without compose state a press gets its text from the
// keymap alone.
XkbKeys::XkbKeys(const char* locale) : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (context_ == nullptr) return;
  composeTable_ = xkb_compose_table_new_from_locale(context_, locale, XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (composeTable_ != nullptr) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

// xkbcommon's unref calls accept null, so a half-built object is released the same way.
XkbKeys::~XkbKeys() {
  dropKeymap();
  xkb_compose_state_unref(compose_);
  xkb_compose_table_unref(composeTable_);
  xkb_context_unref(context_);
}

// Both pointers are cleared because setModifiers(), press() and repeats() tell from them whether
// there is a keymap.
void XkbKeys::dropKeymap() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  state_ = nullptr;
  keymap_ = nullptr;
}

// Builds the new keymap and its state completely before touching the old pair, so every early
// return leaves the keyboard working as it was.
bool XkbKeys::setKeymap(std::string_view text) {
  if (context_ == nullptr) return false;
  // A keymap sent through shared memory ends with its terminating zero.
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  xkb_keymap* keymap = xkb_keymap_new_from_buffer(context_, text.data(), text.size(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == nullptr) return false;
  xkb_state* state = xkb_state_new(keymap);
  if (state == nullptr) {
    xkb_keymap_unref(keymap);
    return false;
  }
  dropKeymap();
  keymap_ = keymap;
  state_ = state;
  if (compose_ != nullptr) xkb_compose_state_reset(compose_);
  return true;
}

// Goes through the text form so that setKeymap() stays the one place that replaces the keymap. The
// null names leave rules, model and options to xkbcommon's defaults.
bool XkbKeys::setKeymapByNames(const char* layout, const char* variant) {
  if (context_ == nullptr) return false;
  const xkb_rule_names names{nullptr, nullptr, layout, variant, nullptr};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == nullptr) return false;
  char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  xkb_keymap_unref(keymap);
  if (text == nullptr) return false;
  const bool taken = setKeymap(text);
  // xkbcommon hands the string over to the caller, and setKeymap() has finished with it by now.
  free(text);
  return taken;
}

void XkbKeys::setModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                           std::uint32_t group) {
  // The single group goes in as the locked layout; the depressed and latched layouts stay 0.
  if (state_ != nullptr) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

PressedKey XkbKeys::press(std::uint32_t keycode, std::string& text) {
  text.clear();
  if (state_ == nullptr) return {};
  const xkb_keycode_t code = keycode + EvdevOffset;
  PressedKey press;
  press.symbol = xkb_state_key_get_one_sym(state_, code);
  // The key's first level in the layout the press was made in: its cap.
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
  const xkb_keysym_t* capSymbols = nullptr;
  // A key with no symbol or several at its first level keeps the default baseSymbol. Shift with
  // the A key gives symbol 'A' and baseSymbol 'a' on a US layout.
  if (layout != XKB_LAYOUT_INVALID &&
      xkb_keymap_key_get_syms_by_level(keymap_, code, layout, 0, &capSymbols) == 1) {
    press.baseSymbol = capSymbols[0];
  }
  press.modifiers.shift = active(state_, XKB_MOD_NAME_SHIFT);
  press.modifiers.ctrl = active(state_, XKB_MOD_NAME_CTRL);
  press.modifiers.alt = active(state_, XKB_MOD_NAME_ALT);
  press.modifiers.numLock = active(state_, XKB_MOD_NAME_NUM);
  // Modifier keysyms are ignored by the feed, so pressing Shift between a dead key and its letter
  // does not break the sequence. The modifiers are read before this, as each return below carries
  // them.
  if (compose_ != nullptr && xkb_compose_state_feed(compose_, press.symbol) == XKB_COMPOSE_FEED_ACCEPTED) {
    switch (xkb_compose_state_get_status(compose_)) {
      case XKB_COMPOSE_COMPOSING:
        return PressedKey{0, 0, press.modifiers, {}};
      case XKB_COMPOSE_COMPOSED: {
        char bytes[64];
        const int length = xkb_compose_state_get_utf8(compose_, bytes, sizeof bytes);
        if (length > 0) text.assign(bytes, static_cast<std::size_t>(length));
        const xkb_keysym_t composed = xkb_compose_state_get_one_sym(compose_);
        // Resetting clears the result, so the text and the keysym must both be read first.
        xkb_compose_state_reset(compose_);
        press.symbol = composed;
        // The last key's cap says nothing about the composed character: a dead acute and then e
        // give é, not a press of e.
        press.baseSymbol = 0;
        press.text = text;
        return press;
      }
      case XKB_COMPOSE_CANCELLED:
        // A sequence the table does not know: the keys typed in it are
        // lost, as in X's own compose.
        xkb_compose_state_reset(compose_);
        return PressedKey{0, 0, press.modifiers, {}};
      case XKB_COMPOSE_NOTHING:
        break;
    }
  }
  // The first call only measures. The second also writes a terminating zero, hence the extra byte:
  // é measures 2, the string grows to 3 and is cut back to 2.
  const int length = xkb_state_key_get_utf8(state_, code, nullptr, 0);
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    xkb_state_key_get_utf8(state_, code, text.data(), text.size());
    text.resize(static_cast<std::size_t>(length));
  }
  press.text = text;
  return press;
}

bool XkbKeys::repeats(std::uint32_t keycode) const {
  return keymap_ != nullptr && xkb_keymap_key_repeats(keymap_, keycode + EvdevOffset) != 0;
}
