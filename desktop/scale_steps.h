// SPDX-License-Identifier: MIT
#pragma once
// The user's commands of a window's size, as a desktop face takes them while
// it reads one turn's events and applies them once it has read them all:
// Ctrl+Plus and Ctrl+Minus step between whole scales of 640x400, Ctrl+0
// brings back the scale the window opened with, Alt+Enter toggles
// fullscreen. Plain arithmetic; the face asks its platform for the window's
// size and the room on the display, and changes the window.

#include <array>
#include <cstddef>
#include <span>

enum class SizeCommand { ScaleUp, ScaleDown, StartingScale, ToggleFullscreen };

// The commands asked for in one turn, in order, up to 8 (those past them
// are dropped: a burst of a hundred Ctrl+Plus could not grow a window
// further). Two toggles in a row undo each other and are never kept, so
// that however many come at once, an even number leaves the window as it
// was whatever the window manager has done with the first.
class SizeCommandQueue {
 public:
  void request(SizeCommand command);
  // The commands asked for since the last take, in order, which it
  // forgets; good until the next request.
  std::span<const SizeCommand> take();

 private:
  std::array<SizeCommand, 8> commands_{};
  std::size_t count_ = 0;
};

// The whole scale that `command` (any but a toggle) leads to from the scale
// `from`, up to `largest` (see steppedScale): Ctrl+0 the `startingScale`;
// 0 when the step changes nothing, as a step down does in a window already
// below scale 1 (`from` 0).
int scaleAfter(SizeCommand command, int from, int startingScale, int largest);
