// SPDX-License-Identifier: MIT
#include "win32/window_keyboard.h"

#include "os/windows_text.h"

namespace {

// GetKeyState follows the messages the thread has taken, not the keyboard at this instant, so the
// modifiers fit the press.
bool held(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

VirtualKeyPress virtualKeyPressOf(const MSG& message, std::string_view text) {
  VirtualKeyPress press;
  press.virtualKey = static_cast<std::uint32_t>(message.wParam);
  press.extended = (message.lParam & (1 << 24)) != 0;
  press.capCharacter = MapVirtualKeyW(press.virtualKey, MAPVK_VK_TO_CHAR);
  press.shift = held(VK_SHIFT);
  press.ctrl = held(VK_CONTROL);
  press.leftCtrl = held(VK_LCONTROL);
  // Bit 29 tells Alt from F10, which also comes as WM_SYSKEYDOWN.
  press.alt = held(VK_MENU) || (message.message == WM_SYSKEYDOWN && (message.lParam & (1 << 29)) != 0);
  press.rightAlt = held(VK_RMENU);
  press.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
  // Only a view: the caller's characters must outlive the press.
  press.text = text;
  return press;
}

std::string charactersOfPress(const MSG& message) {
  TranslateMessage(&message);
  std::wstring typed;
  MSG character;
  while (PeekMessageW(&character, message.hwnd, WM_CHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
    if (character.message == WM_CHAR || character.message == WM_SYSCHAR) {
      typed.push_back(static_cast<wchar_t>(character.wParam));
    }
  }
  // Converted once all are gathered, since a character beyond U+FFFF comes as two surrogate
  // messages.
  return utf8FromWide(typed);
}
