#pragma once
// Reading the keys that wait on the terminal, through curses.

#include <functional>

#include "terminal/terminal_keys.h"

// Takes every key that is waiting on the current curses screen, which must be
// in nodelay mode, and hands each translated input to `take`; returns when no
// more is waiting. A lone Escape costs the escape delay, in which the rest of
// a key's sequence would have come.
void readWaitingKeys(TerminalKeyTranslator& translator, const std::function<void(const TerminalInput&)>& take);
