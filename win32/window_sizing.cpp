// SPDX-License-Identifier: MIT
#include "win32/window_sizing.h"

#include <optional>

#include "win32/win32_windows.h"

namespace {

// How long after a change of fullscreen the window is kept where the change
// put it, and how many times at most it is put back there: a window
// manager may move it more than once meanwhile, and one that never gives in
// is not fought for long.
constexpr std::chrono::milliseconds PlacementKept{3000};
constexpr int MostReplacements = 20;

ScreenRect outerRectOf(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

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
    placeWithStyle(outerOf(windowed_, frameOfStyle(WindowedStyle)));
    if (wasMaximised_) ShowWindow(window_, SW_MAXIMIZE);
    keep(outerRectOf(window_));
    return;
  }
  wasMaximised_ = IsZoomed(window_) != FALSE;
  if (wasMaximised_ || IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  windowed_ = insideOf(window_).value_or(ScreenRect{0, 0, 640 * startingScale_, 400 * startingScale_});
  const ScreenRect monitor = monitorArea(window_);
  fullscreen_ = true;
  SetWindowLongPtrW(window_, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | visibility()));
  placeWithStyle(monitor);
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  keep(monitor);
}

// The new style takes effect with the new size, which makes Windows compute
// the frame again; SWP_FRAMECHANGED is asked for only where the size stays,
// since wine maps a window again for it, and a window manager may then
// place it anew after the move.
void WindowSizing::placeWithStyle(const ScreenRect& outer) {
  const UINT frameChanged = outerRectOf(window_) == outer ? SWP_FRAMECHANGED : 0;
  SetWindowPos(window_, nullptr, outer.x, outer.y, outer.width, outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE | frameChanged);
}

void WindowSizing::keep(const ScreenRect& outer) {
  kept_ = outer;
  keptUntil_ = std::chrono::steady_clock::now() + PlacementKept;
  replacements_ = 0;
}

void WindowSizing::keepPlacement() {
  if (!kept_ || IsIconic(window_)) return;
  if (std::chrono::steady_clock::now() > keptUntil_ || replacements_ >= MostReplacements) {
    kept_.reset();
    return;
  }
  if (outerRectOf(window_) == *kept_) return;
  ++replacements_;
  SetWindowPos(window_, nullptr, kept_->x, kept_->y, kept_->width, kept_->height, SWP_NOZORDER | SWP_NOACTIVATE);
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
