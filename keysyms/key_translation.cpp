// SPDX-License-Identifier: MIT
#include "keysyms/key_translation.h"

#include <X11/keysym.h>

// Turns an X keysym into the neutral key name the key rule works with, by a switch for named keys
// and then by number ranges for F1 to F12, the keypad's digits and Latin-1. keyStrokeOf runs it on
// both symbols of a press and adds the modifiers and text. Neither function keeps state.
KeyName keyNameOfSymbol(std::uint32_t symbol) {
  switch (symbol) {
    case XK_Return:
      return {NamedKey::Enter};
    case XK_KP_Enter:
      return {NamedKey::Enter, 0, true};
    case XK_BackSpace:
      return {NamedKey::Backspace};
    case XK_Tab:
      return {NamedKey::Tab};
    case XK_ISO_Left_Tab:
      return {NamedKey::BackTab};
    case XK_Escape:
      return {NamedKey::Escape};
    case XK_Up:
      return {NamedKey::Up};
    case XK_Down:
      return {NamedKey::Down};
    case XK_Left:
      return {NamedKey::Left};
    case XK_Right:
      return {NamedKey::Right};
    case XK_Home:
      return {NamedKey::Home};
    case XK_End:
      return {NamedKey::End};
    case XK_Insert:
      return {NamedKey::Insert};
    case XK_Delete:
      return {NamedKey::Delete};
    case XK_Page_Up:
      return {NamedKey::PageUp};
    case XK_Page_Down:
      return {NamedKey::PageDown};
    case XK_KP_Up:
      return {NamedKey::Up, 0, true};
    case XK_KP_Down:
      return {NamedKey::Down, 0, true};
    case XK_KP_Left:
      return {NamedKey::Left, 0, true};
    case XK_KP_Right:
      return {NamedKey::Right, 0, true};
    case XK_KP_Home:
      return {NamedKey::Home, 0, true};
    case XK_KP_End:
      return {NamedKey::End, 0, true};
    // The keypad mark matters here: Shift+Insert pastes in a window, but Shift with the keypad's
    // Insert is an extended key.
    case XK_KP_Insert:
      return {NamedKey::Insert, 0, true};
    case XK_KP_Delete:
      return {NamedKey::Delete, 0, true};
    case XK_KP_Page_Up:
      return {NamedKey::PageUp, 0, true};
    case XK_KP_Page_Down:
      return {NamedKey::PageDown, 0, true};
    case XK_KP_Begin:
      return {NamedKey::Begin, 0, true};
    case XK_KP_Add:
      return {NamedKey::None, '+', true};
    case XK_KP_Subtract:
      return {NamedKey::None, '-', true};
    case XK_Pause:
    case XK_Break:
      return {NamedKey::Pause};
    default:
      break;
  }
  if (symbol >= XK_F1 && symbol <= XK_F12) {
    // Relies on F1 to F12 being consecutive in NamedKey as in the keysyms: XK_F5 is 4 past XK_F1,
    // so it gives F5.
    return {static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + static_cast<int>(symbol - XK_F1))};
  }
  if (symbol >= XK_KP_0 && symbol <= XK_KP_9) return {NamedKey::None, U'0' + (symbol - XK_KP_0), true};
  // Latin-1 keysyms are their characters.
  if ((symbol >= XK_space && symbol <= XK_asciitilde) || (symbol >= XK_nobreakspace && symbol <= XK_ydiaeresis)) {
    return {NamedKey::None, symbol};
  }
  // Symbol 0 ends here too; the stroke's text can still type.
  return {};
}

KeyStroke keyStrokeOf(const PressedKey& press) {
  KeyStroke key;
  key.key = keyNameOfSymbol(press.symbol);
  // With NumLock, the keypad's 0 has the character 0 as key but Insert as cap.
  key.cap = keyNameOfSymbol(press.baseSymbol);
  key.modifiers = press.modifiers;
  // Only a view: the press's characters must outlive the stroke.
  key.text = press.text;
  return key;
}
