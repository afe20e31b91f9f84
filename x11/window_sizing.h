// SPDX-License-Identifier: MIT
#pragma once
// The window's size on the user's command: Ctrl+Plus and Ctrl+Minus step it
// between whole scales of 640x400, and up to the largest screen that fits
// between them, about the window's centre (desktop/scale_steps.h), Ctrl+0 brings
// back the size it opened with, and Alt+Enter toggles fullscreen on the
// screen's resolution: through the window manager where one makes windows
// fullscreen, else by the program covering the screen itself. Nothing here
// waits for the window manager: a manager that refuses leaves the window as
// it is, drawn at the size it has. The commands come while the loop takes
// the X server's events; the loop applies them once it has taken them all
// (desktop/scale_steps.h: which of them are kept, and the scale each step
// leads to).

#include <optional>

#include "desktop/scale_steps.h"
#include "desktop/window_placement.h"
#include "host/window_command.h"
#include "x11/x11_display.h"

class WindowSizing final : SizedWindow {
 public:
  // `startingScale`: the whole scale that the window opened with.
  WindowSizing(const X11Display& x, Window window, int startingScale);

  // Remembers the command; one that does not change the window's size is
  // ignored.
  void request(WindowCommand command);
  // Carries out what was requested, the window being width x height now;
  // true when there was anything.
  bool applyPending(int width, int height);
  // Makes the window fullscreen, or windowed again as it was before.
  void toggleFullscreen() override;
  // The window manager changed the window's states (_NET_WM_STATE).
  void statesChanged();

 private:
  bool fullscreen() const override { return coversScreen_ || managerFullscreen_; }
  ScreenSize room() override;
  void resizeTo(ScreenSize size) override;
  FrameExtents frame() const;

  const X11Display& x_;
  Window window_;
  int startingScale_;
  bool managerMakesFullscreen_;
  SizeCommandQueue pending_;
  SizeSteps steps_;
  bool managerFullscreen_ = false;  // as the window manager last said
  // Fullscreen made by the program itself, where no window manager would
  // make it, and where the window stood before.
  bool coversScreen_ = false;
  ScreenRect windowed_{};
};
