// SPDX-License-Identifier: MIT
#include "win32/window_sizing.h"

#include <optional>

#include "win32/win32_windows.h"

// The window's visibility, kept through a change of style: a window made
// fullscreen before it is first shown stays hidden until then.
DWORD WindowSizing::visibility() const {
  return static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)) & WS_VISIBLE;
}

bool WindowSizing::applyPending(int width, int height) {
  return applySizeCommands(pending_.take(), ScreenSize{width, height}, startingScale_, *this);
}

ScreenSize WindowSizing::room() { return roomInside(usableArea(window_), frameOf(window_)); }

void WindowSizing::toggleFullscreen() {
  if (fullscreen_) {
    fullscreen_ = false;
    SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(WindowedStyle | visibility()));
    SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    moveInside(window_, windowed_, frameOf(window_));
    if (wasMaximised_) ShowWindow(window_, SW_MAXIMIZE);
    return;
  }
  wasMaximised_ = IsZoomed(window_) != FALSE;
  if (wasMaximised_ || IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  windowed_ = insideOf(window_).value_or(ScreenRect{0, 0, 640 * startingScale_, 400 * startingScale_});
  const ScreenRect monitor = monitorArea(window_);
  fullscreen_ = true;
  SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | visibility()));
  SetWindowPos(window_, HWND_TOP, monitor.x, monitor.y, monitor.width, monitor.height, SWP_FRAMECHANGED);
}

// Grows or shrinks the window about its centre, kept with its frame on its
// monitor's work area.
void WindowSizing::resizeTo(ScreenSize size) {
  if (IsZoomed(window_)) ShowWindow(window_, SW_RESTORE);
  const std::optional<ScreenRect> current = insideOf(window_);
  if (!current) return;
  const FrameExtents frame = frameOf(window_);
  moveInside(window_, steps_.step(*current, size.width, size.height, frame, usableArea(window_)), frame);
}
