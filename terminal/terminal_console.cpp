// SPDX-License-Identifier: MIT
#include "terminal/terminal_console.h"

#include <algorithm>
#include <utility>

// The terminal shows its own cursor: nothing blinks here. Its report box is
// drawn over the screen and takes the keys.
TerminalConsole::TerminalConsole(std::function<void(int)> exit, std::function<Clock::time_point()> now)
    : now_(now), host_(std::move(exit), std::move(now), FaceLook{.cursorBlinks = false, .boxOverScreen = true}) {}

void TerminalConsole::take(const TerminalInput& input) {
  if (input.pasted) {
    for (const TerminalKey& key : input.typed()) host_.paste(std::span<const Key>(&key.key, 1));
    return;
  }
  for (const TerminalKey& key : input.typed()) {
    KeyOutcome outcome;
    outcome.add(key.key);
    outcome.reportKey = key.reportKey;
    host_.press(outcome, false);
  }
  if (input.stopRequested) requestStop();
}

int TerminalConsole::pollTimeout() const {
  if (host_.pasteWaiting()) return 0;
  const std::optional<Clock::time_point> due = host_.nextDeadline();
  if (!due) return -1;
  // Rounded up, so that the loop never wakes before the end.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - now_()).count();
  return static_cast<int>(std::max<decltype(left)>(left, 0));
}

bool TerminalConsole::takeChanged() { return std::exchange(drawnChanges_, host_.changeCount()) != host_.changeCount(); }
