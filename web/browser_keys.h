// SPDX-License-Identifier: MIT
#pragma once
// Turns the page's keydown events into type-ahead keys, report box keys and
// stop requests, as the window turns its key presses. Pure translation: it
// sees only what the event says (its `key` and `code` names and modifiers),
// keeps nothing, and touches no page.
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

#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/report_dialog.h"
#include "screen/key.h"

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // the AltGr of many layouts, which types characters
  bool meta = false;
};

struct BrowserKey {
  bool takenByPage = false;                // the page handles it; the browser must not
  std::optional<Key> typed;                // what it types into the type-ahead buffer
  ReportKey reportKey = ReportKey::Other;  // what it does to a report box
  bool stopRequested = false;              // Ctrl+Break
};

// `key` and `code` are the KeyboardEvent's names ("a", "Enter", "ArrowUp";
// "KeyA"); `key` is UTF-8.
BrowserKey translateBrowserKey(std::string_view key, std::string_view code, const KeyModifiers& modifiers);

// Text that a soft keyboard or an input method commits (what an input or
// composition event carries, UTF-8), as the keydowns that would have typed
// it: each character a key of that name without modifiers, a line break
// (CR LF, a lone CR or LF) Enter and a Tab Tab. A malformed byte is skipped.
std::vector<BrowserKey> translateCommittedText(std::string_view utf8);
