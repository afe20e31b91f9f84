// SPDX-License-Identifier: MIT
#pragma once
// The window's size on the user's command, as the X11 window has it:
// Ctrl+Plus and Ctrl+Minus step it between whole scales of 640x400, and up
// to the largest screen that fits between them, about the window's centre
// (desktop/scale_steps.h), Ctrl+0 brings back the size it opened with, and
// Alt+Enter toggles fullscreen: the window without its frame covering its
// monitor, and back where it stood. The commands come while the loop takes
// the window's messages; the loop applies them once it has taken them all.

#include <chrono>
#include <optional>

#include "desktop/scale_steps.h"
#include "desktop/window_placement.h"
#include "host/window_command.h"
#include "win32/windows_headers.h"

class WindowSizing final : SizedWindow {
 public:
  // `startingScale`: the whole scale that the window opened with.
  WindowSizing(HWND window, int startingScale) : window_(window), startingScale_(startingScale) {}

  // Remembers the command; one that does not change the window's size is
  // ignored.
  void request(WindowCommand command) { pending_.request(command); }
  // Carries out what was requested, the client area being width x height
  // now; true when there was anything.
  bool applyPending(int width, int height);
  // Makes the window fullscreen, or windowed again as it was before.
  void toggleFullscreen() override;
  // For a moment after a change of fullscreen, puts the window back where
  // the change put it when something else moved it: a window manager may
  // place a window anew while it redecorates it (wine maps a window again
  // when its frame comes or goes), after the program's own move.
  void keepPlacement();

 private:
  bool fullscreen() const override { return fullscreen_; }
  ScreenSize room() override;
  void resizeTo(ScreenSize size) override;
  DWORD visibility() const;

  HWND window_;
  int startingScale_;
  SizeCommandQueue pending_;
  SizeSteps steps_;
  bool fullscreen_ = false;
  void keep(const ScreenRect& outer);
  // Gives the window this rectangle, frame included, under the style just set.
  void placeWithStyle(const ScreenRect& outer);

  ScreenRect windowed_{};  // the client area before fullscreen
  bool wasMaximised_ = false;
  std::optional<ScreenRect> kept_;  // the window's rectangle, frame included, as the last toggle made it
  std::chrono::steady_clock::time_point keptUntil_{};
  int replacements_ = 0;
};
