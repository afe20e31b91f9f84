// SPDX-License-Identifier: MIT
#include "x11/window_sizing.h"

#include "desktop/screen_placement.h"
#include "x11/x11_windows.h"

namespace {

constexpr long ToggleState = 2;  // _NET_WM_STATE_TOGGLE
constexpr long RemoveState = 0;  // _NET_WM_STATE_REMOVE

}  // namespace

WindowSizing::WindowSizing(const X11Display& x, Window window, int startingScale)
    : x_(x),
      window_(window),
      startingScale_(startingScale),
      managerMakesFullscreen_(x.manager.supports(x.atoms.netWmStateFullscreen)) {}

void WindowSizing::request(WindowCommand command) { pending_.request(command); }

bool WindowSizing::applyPending(int width, int height) {
  return applySizeCommands(pending_.take(), ScreenSize{width, height}, startingScale_, *this);
}

// Asked of the server once for the steps of a burst.
ScreenSize WindowSizing::room() { return roomInside(usableArea(x_), frame()); }

void WindowSizing::toggleFullscreen() {
  if (coversScreen_) {
    coversScreen_ = false;
    moveInside(x_, window_, windowed_, frame());
    return;
  }
  if (managerMakesFullscreen_) {
    // The window manager's own state decides, whatever the program last
    // heard of it.
    changeWmState(x_, window_, ToggleState, x_.atoms.netWmStateFullscreen);
    return;
  }
  windowed_ = insideOf(x_, window_)
                  .value_or(ScreenRect{0, 0, ScreenPixelWidth * startingScale_, ScreenPixelHeight * startingScale_});
  coversScreen_ = true;
  moveInside(x_, window_, screenArea(x_), frame());
  XRaiseWindow(x_.display, window_);
}

void WindowSizing::statesChanged() { managerFullscreen_ = hasWmState(x_, window_, {x_.atoms.netWmStateFullscreen}); }

FrameExtents WindowSizing::frame() const { return frameExtents(x_, window_).value_or(FrameExtents{}); }

// Grows or shrinks the window about its centre, kept with its frame on the
// screen, and returns at once.
void WindowSizing::resizeTo(ScreenSize size) {
  if (hasWmState(x_, window_, {x_.atoms.netWmStateMaximizedHorz, x_.atoms.netWmStateMaximizedVert})) {
    changeWmState(x_, window_, RemoveState, x_.atoms.netWmStateMaximizedHorz, x_.atoms.netWmStateMaximizedVert);
  }
  const std::optional<ScreenRect> current = insideOf(x_, window_);
  if (!current) return;
  const FrameExtents around = frame();
  moveInside(x_, window_, steps_.step(*current, size.width, size.height, around, usableArea(x_)), around);
}
