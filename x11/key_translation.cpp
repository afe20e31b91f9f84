// SPDX-License-Identifier: MIT
#include "x11/key_translation.h"

#include <X11/keysym.h>

#include "screen/unicode_text.h"

namespace {

bool isLetter(std::uint32_t symbol) { return symbol >= XK_a && symbol <= XK_z; }

// Keys that yield no character: the cursor block, the function keys, and the
// keypad's cursor keys, which it has while NumLock is off (with NumLock on
// they look up as digits and type them).
bool isExtendedKey(std::uint32_t symbol) {
  switch (symbol) {
    case XK_Up:
    case XK_Down:
    case XK_Left:
    case XK_Right:
    case XK_Home:
    case XK_End:
    case XK_Insert:
    case XK_Delete:
    case XK_Page_Up:
    case XK_Page_Down:
    case XK_KP_Up:
    case XK_KP_Down:
    case XK_KP_Left:
    case XK_KP_Right:
    case XK_KP_Home:
    case XK_KP_End:
    case XK_KP_Insert:
    case XK_KP_Delete:
    case XK_KP_Page_Up:
    case XK_KP_Page_Down:
    case XK_KP_Begin:
    case XK_ISO_Left_Tab:  // Shift+Tab
      return true;
    default:
      return symbol >= XK_F1 && symbol <= XK_F12;
  }
}

bool isEnter(std::uint32_t symbol) { return symbol == XK_Return || symbol == XK_KP_Enter; }

// Either the looked-up or the first-level symbol is one of these.
bool isAnyOf(const PressedKey& press, std::initializer_list<std::uint32_t> symbols) {
  for (const std::uint32_t symbol : symbols) {
    if (press.symbol == symbol || press.baseSymbol == symbol) return true;
  }
  return false;
}

// The code of a key that stands for a control code rather than typed text;
// -1 for any other.
int controlCode(const PressedKey& press) {
  if (isEnter(press.symbol)) return 13;
  switch (press.symbol) {
    case XK_BackSpace:
      return 8;
    case XK_Tab:
      return press.modifiers.shift ? -1 : 9;  // Shift+Tab is an extended key
    case XK_Escape:
      return 27;
    default:
      break;
  }
  if (isLetter(press.baseSymbol) && press.modifiers.ctrl) return static_cast<int>(press.baseSymbol - XK_a + 1);
  return -1;
}

void addText(KeyboardInput& input, std::string_view utf8) {
  std::array<unsigned char, MaximumKeysOfOnePress> codes{};
  std::size_t count = 0;
  // Control characters come with the keys that stand for them (Enter gives
  // "\r", Ctrl+[ gives Escape): what those keys mean is decided above, and
  // any other never types one.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= utf8.size(); ++i) {
    if (i < utf8.size() && !isControlCode(static_cast<unsigned char>(utf8[i]))) continue;
    count += codesOfTypedText(utf8.substr(start, i - start), std::span(codes).subspan(count));
    start = i + 1;
  }
  for (std::size_t i = 0; i < count; ++i) input.add(oneCodeKey(codes[i]));
}

}  // namespace

bool requestsStop(const PressedKey& press) {
  const KeyModifiers& held = press.modifiers;
  return (held.alt && isAnyOf(press, {XK_F4})) || (held.ctrl && isAnyOf(press, {XK_Pause, XK_Break}));
}

WindowCommand windowCommandOf(const PressedKey& press) {
  const KeyModifiers& held = press.modifiers;
  if (press.baseSymbol == XK_Insert) {
    if (held.ctrl && !held.shift) return WindowCommand::Copy;
    if (held.shift && !held.ctrl) return WindowCommand::Paste;
  }
  if (held.ctrl && held.shift && press.baseSymbol == XK_c) return WindowCommand::Copy;
  if (held.ctrl && held.shift && press.baseSymbol == XK_v) return WindowCommand::Paste;
  if (held.ctrl) {
    if (isAnyOf(press, {XK_plus, XK_equal, XK_KP_Add})) return WindowCommand::ScaleUp;
    if (isAnyOf(press, {XK_minus, XK_KP_Subtract})) return WindowCommand::ScaleDown;
    // The keypad's 0 is KP_Insert at its first level.
    if (isAnyOf(press, {XK_0, XK_KP_0, XK_KP_Insert})) return WindowCommand::StartingScale;
  }
  if (held.alt && isEnter(press.symbol)) return WindowCommand::ToggleFullscreen;
  return WindowCommand::None;
}

KeyboardInput translateKeyPress(const PressedKey& press) {
  KeyboardInput input;
  if (requestsStop(press)) {
    input.stopRequested = true;
    return input;
  }
  if ((input.command = windowCommandOf(press)) != WindowCommand::None) return input;
  // Only Alt makes Alt+letter: on many layouts the right Alt key is AltGr,
  // which types characters such as @ that must stay text.
  if (isLetter(press.baseSymbol) && press.modifiers.alt) {
    input.add(extendedKey());
  } else if (const int code = controlCode(press); code >= 0) {
    input.add(oneCodeKey(static_cast<unsigned char>(code)));
  } else if (isExtendedKey(press.symbol)) {
    input.add(extendedKey());
  } else {
    // A text key, or a modifier or other key that types nothing.
    addText(input, press.text);
  }
  return input;
}
