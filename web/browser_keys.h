// SPDX-License-Identifier: MIT
#pragma once
// The page's keydown events as the key rule takes them (host/key_rule.h):
// the DOM's key names to the program's neutral key press, and the keys that
// stay the browser's. Pure: it sees only what the event says (its `key` and
// `code` names and modifiers), keeps nothing, and touches no page.
//
// What the page takes it stops the browser from doing too; everything else
// stays the browser's. The browser keeps:
//   - copy and paste (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Insert, Shift+Insert,
//     with or without Shift), which come back to the page as its copy and
//     paste events;
//   - its tab, window and navigation keys: Ctrl+F, L, N, Q, R, T, W, every
//     Ctrl+Shift and Meta combination, Ctrl+Tab, Ctrl+PageUp/PageDown,
//     Ctrl+digits, Ctrl+Plus/Minus (zoom), Alt+arrows, Alt+Home, Alt+F4,
//     F5, F11 and F12;
//   - keys the calendar has no use for (modifiers alone, dead keys, an input
//     method's keys).
// Some of these (closing a tab) never reach a page at all.

#include <string_view>
#include <vector>

#include "host/key_rule.h"
#include "host/key_stroke.h"

// `key` and `code` are the KeyboardEvent's names ("a", "Enter", "ArrowUp";
// "KeyA"); `key` is UTF-8 and must outlive the press. Ctrl+Alt is how some
// systems send AltGr: it is AltGr here. A character typed with Ctrl (and
// without AltGr) is no text: the browser types none.
KeyStroke browserKeyStroke(std::string_view key, std::string_view code, const KeyModifiers& modifiers);

// The browser's own keys listed above.
bool keptByBrowser(const KeyStroke& press);

constexpr FaceKeys BrowserKeys{.keptByPlatform = keptByBrowser};

// What a keydown does; `taken` tells the page to keep the browser from
// acting on it too. Once the calendar has ended, the page takes none.
KeyOutcome translateBrowserKey(std::string_view key, std::string_view code, const KeyModifiers& modifiers);

// Text that a soft keyboard or an input method commits (what an input or
// composition event carries, UTF-8), as the keydowns that would have typed
// it: each character a key of that name without modifiers, a line break
// (CR LF, a lone CR or LF) Enter and a Tab Tab. A malformed byte is skipped.
std::vector<KeyOutcome> translateCommittedText(std::string_view utf8);
