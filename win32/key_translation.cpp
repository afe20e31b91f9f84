// SPDX-License-Identifier: MIT
#include "win32/key_translation.h"

#include "win32/virtual_keys.h"

namespace {

// The cursor block's keys: the same codes on the keypad, without the
// extended flag.
KeyName cursorKey(NamedKey named, bool extended) { return {named, 0, !extended}; }

// A character as the rule compares them: letters in lower case, as an X
// keysym of the key's first level is.
char32_t capOf(std::uint32_t capCharacter) {
  if (capCharacter & 0x80000000u) capCharacter &= 0x7FFFFFFFu;  // a dead key: its own character
  if (capCharacter >= 'A' && capCharacter <= 'Z') return capCharacter - 'A' + 'a';
  return capCharacter;
}

// Whether the text is one or more characters that are no control
// characters.
bool typesCharacters(std::string_view text) {
  if (text.empty()) return false;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 32 || code == 127) return false;
  }
  return true;
}

}  // namespace

KeyName keyNameOfVirtualKey(std::uint32_t virtualKey, bool extended, char32_t cap) {
  switch (virtualKey) {
    case vk::Return:
      return {NamedKey::Enter, 0, extended};
    case vk::Back:
      return {NamedKey::Backspace};
    case vk::Tab:
      return {NamedKey::Tab};
    case vk::Escape:
      return {NamedKey::Escape};
    case vk::Up:
      return cursorKey(NamedKey::Up, extended);
    case vk::Down:
      return cursorKey(NamedKey::Down, extended);
    case vk::Left:
      return cursorKey(NamedKey::Left, extended);
    case vk::Right:
      return cursorKey(NamedKey::Right, extended);
    case vk::Home:
      return cursorKey(NamedKey::Home, extended);
    case vk::End:
      return cursorKey(NamedKey::End, extended);
    case vk::Insert:
      return cursorKey(NamedKey::Insert, extended);
    case vk::Delete:
      return cursorKey(NamedKey::Delete, extended);
    case vk::Prior:
      return cursorKey(NamedKey::PageUp, extended);
    case vk::Next:
      return cursorKey(NamedKey::PageDown, extended);
    case vk::Clear:
      return {NamedKey::Begin, 0, true};
    case vk::Add:
      return {NamedKey::None, '+', true};
    case vk::Subtract:
      return {NamedKey::None, '-', true};
    case vk::Multiply:
      return {NamedKey::None, '*', true};
    case vk::Divide:
      return {NamedKey::None, '/', true};
    case vk::Pause:
    case vk::Cancel:
      return {NamedKey::Pause};
    case vk::Space:
      return {NamedKey::None, ' '};
    default:
      break;
  }
  if (virtualKey >= vk::F1 && virtualKey <= vk::F12) {
    return {static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + static_cast<int>(virtualKey - vk::F1))};
  }
  if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9) {
    return {NamedKey::None, U'0' + (virtualKey - vk::Numpad0), true};
  }
  if (cap != 0) return {NamedKey::None, cap};
  return {};
}

KeyStroke keyStrokeOf(const VirtualKeyPress& press) {
  KeyStroke stroke;
  const char32_t cap = capOf(press.capCharacter);
  stroke.cap = keyNameOfVirtualKey(press.virtualKey, press.extended, cap);
  stroke.key = stroke.cap;
  // A character key as looked up is the character it typed (Shift and the
  // layout's levels applied), where it typed one.
  if (stroke.key.named == NamedKey::None && !stroke.key.keypad && typesCharacters(press.text)) {
    const auto lead = static_cast<unsigned char>(press.text[0]);
    if (lead < 0x80) stroke.key.character = lead;
  }
  KeyModifiers& held = stroke.modifiers;
  held.shift = press.shift;
  held.numLock = press.numLock;
  // AltGr comes as the right Alt with the left Ctrl: where they type a
  // character, neither is held.
  if (press.rightAlt && press.leftCtrl && typesCharacters(press.text)) {
    held.altGraph = true;
  } else {
    held.ctrl = press.ctrl;
    held.alt = press.alt;
  }
  // Where the cap is no Latin letter, the letter of a key at the place of
  // A to Z: Windows names those keys by their Latin letters in every layout.
  if (press.virtualKey >= vk::KeyA && press.virtualKey <= vk::KeyA + 25 && !(cap >= 'a' && cap <= 'z')) {
    stroke.placeLetter = static_cast<char>('a' + (press.virtualKey - vk::KeyA));
  }
  stroke.text = press.text;
  return stroke;
}
