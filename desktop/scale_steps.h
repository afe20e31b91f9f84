// SPDX-License-Identifier: MIT
#pragma once
// The user's commands of a window's size, as a desktop face takes them while
// it reads one turn's events and applies them once it has read them all:
// Ctrl+Plus and Ctrl+Minus step between whole scales of 640x400, Ctrl+0
// brings back the scale the window opened with, Alt+Enter toggles
// fullscreen. Ctrl+Plus goes to the next whole scale while its window fits
// the display, then to the largest screen of the 8:5 shape that fits (filled
// between whole scales, desktop/screen_placement.h), so that a window always
// grows while a visibly larger one fits; Ctrl+Minus goes back to the whole
// scale below. Plain arithmetic; the face asks its platform for the window's
// size and the room on the display, and changes the window.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "desktop/screen_placement.h"
#include "host/window_command.h"

// Whether `command` changes the window's size: a scale step, Ctrl+0 or the
// fullscreen toggle.
constexpr bool changesSize(WindowCommand command) {
  return command == WindowCommand::ScaleUp || command == WindowCommand::ScaleDown ||
         command == WindowCommand::StartingScale || command == WindowCommand::ToggleFullscreen;
}

// The size commands asked for in one turn (any other command is not
// kept), in order, up to 8 (those past them
// are dropped: a burst of a hundred Ctrl+Plus could not grow a window
// further). Two toggles in a row undo each other and are never kept, so
// that however many come at once, an even number leaves the window as it
// was whatever the window manager has done with the first.
class SizeCommandQueue {
 public:
  void request(WindowCommand command);
  // The commands asked for since the last take, in order, which it
  // forgets; good until the next request.
  std::span<const WindowCommand> take();

 private:
  std::array<WindowCommand, 8> commands_{};
  std::size_t count_ = 0;
};

// The least a step to the largest filled screen must add to the screen's
// width, in pixels, to be taken: less would be a step a user cannot see.
constexpr int VisibleGrowth = ScreenPixelWidth / 10;

// The inside that `command` (any but a toggle) gives a window whose inside
// is `from`, where `room` is the largest inside that fits the display with
// the window's frame: Ctrl+0 the `startingScale`'s; Ctrl+Plus the next whole
// scale's where it fits `room` (scale 1 from below 640x400, even where not
// even that fits), else the largest 8:5 screen that fits `room` where it is
// at least VisibleGrowth wider than the screen shown now; Ctrl+Minus the
// whole scale below the one shown (the one it is filled above, or 1 below
// a whole scale). Nothing when the step changes nothing: Ctrl+Plus with no
// larger one that fits, Ctrl+Minus below 640x400.
std::optional<ScreenSize> sizeAfter(WindowCommand command, ScreenSize from, int startingScale, ScreenSize room);

// A window as a face's size commands change it: the face's calls of its
// platform.
class SizedWindow {
 public:
  virtual ~SizedWindow() = default;
  // Fullscreen, as far as the face knows: no step changes its size then.
  virtual bool fullscreen() const = 0;
  // The largest inside that fits the display with the window's frame.
  virtual ScreenSize room() = 0;
  // Gives the window this inside, about its centre.
  virtual void resizeTo(ScreenSize size) = 0;
  virtual void toggleFullscreen() = 0;
};

// Carries out one turn's size commands (SizeCommandQueue::take) on `window`,
// whose inside is `current`, in order: steps in a row add up to one new
// size, given once, before a toggle and after the last command (the size
// the face knows lags behind every change not yet made); a step while
// fullscreen changes nothing; the room is asked for once. True when there
// was any command.
bool applySizeCommands(std::span<const WindowCommand> commands, ScreenSize current, int startingScale,
                       SizedWindow& window);
