// SPDX-License-Identifier: MIT
#pragma once
// A key press as Windows delivers it (WM_KEYDOWN, WM_SYSKEYDOWN), read
// whole for the key rule: the virtual key, its extended flag, its cap from
// the keyboard layout, the modifiers as they were when the message was
// taken from the queue, and the characters it typed.

#include <string>
#include <string_view>

#include "win32/key_translation.h"
#include "win32/windows_headers.h"

// The press of `message` with `text`, the UTF-8 of its characters.
VirtualKeyPress virtualKeyPressOf(const MSG& message, std::string_view text);

// Whether the press is a key held down repeating.
inline bool isRepeat(const MSG& message) { return (message.lParam & (1 << 30)) != 0; }

// Translates a key press taken from the queue into its characters and
// takes them from the queue (WM_CHAR, WM_SYSCHAR; a dead key's types
// nothing yet): they come right behind it. UTF-8.
std::string charactersOfPress(const MSG& message);
