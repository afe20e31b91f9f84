// SPDX-License-Identifier: MIT
#pragma once
// Key combinations that the window answers itself; the calendar never
// receives them as keys.

enum class WindowCommand {
  None,
  Copy,              // Ctrl+Insert, Ctrl+Shift+C: the screen's text to the clipboard
  Paste,             // Shift+Insert, Ctrl+Shift+V: the clipboard's text typed in
  ScaleUp,           // Ctrl+Plus (also Ctrl+= and the keypad's plus)
  ScaleDown,         // Ctrl+Minus
  StartingScale,     // Ctrl+0
  ToggleFullscreen,  // Alt+Enter
};
