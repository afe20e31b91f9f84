// SPDX-License-Identifier: MIT
#pragma once
// The window's size on the user's command: Ctrl+Plus and Ctrl+Minus step it
// between whole scales of 640x400 about the window's centre, Ctrl+0 brings
// back the size it opened with, and Alt+Enter toggles fullscreen on the
// desktop's resolution. Nothing here waits for the window manager. The
// commands come from inside the window library's event pump, where the
// window must not be changed: they wait until the event loop applies them.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>

#include "window/window_command.h"
#include "window/window_placement.h"

class WindowSizing {
 public:
  // `startingScale`: the whole scale, in the platform's window units, that
  // the window opened with.
  WindowSizing(SDL_Window* window, int startingScale) : window_(window), startingScale_(startingScale) {}

  // Remembers the command; one that does not change the window's size is
  // ignored.
  void request(WindowCommand command);
  // Carries out what was requested; true when there was anything.
  bool applyPending();
  // Makes the window fullscreen on its display's resolution, or windowed
  // again as it was before.
  void toggleFullscreen();

 private:
  bool isFullscreen() const;
  // The whole scale that a step leads to from `from` (from the window's
  // size when not given); nothing when the step changes nothing.
  std::optional<int> steppedTo(WindowCommand command, std::optional<int> from) const;
  void resizeTo(int scale);

  SDL_Window* window_;
  int startingScale_;
  std::array<WindowCommand, 8> pending_{};  // commands past these are dropped
  SizeSteps steps_;
  std::size_t pendingCount_ = 0;
  // Fullscreen made by the program itself, where no window manager would
  // make it, and where the window stood before.
  bool coversDisplay_ = false;
  SDL_Rect windowed_{};
};
