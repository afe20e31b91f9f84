// SPDX-License-Identifier: MIT
#include "win32/win32_windows.h"

namespace {

ScreenRect rectOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

MONITORINFO monitorOf(HWND window) {
  // The nearest monitor answers even for a window lying outside every display.
  HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                       : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  // GetMonitorInfoW fails unless the size is set first.
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  return info;
}

}  // namespace

ScreenRect usableArea(HWND window) { return rectOf(monitorOf(window).rcWork); }

ScreenRect monitorArea(HWND window) { return rectOf(monitorOf(window).rcMonitor); }

std::optional<ScreenRect> insideOf(HWND window) {
  if (IsIconic(window)) return std::nullopt;
  RECT client{};
  if (!GetClientRect(window, &client)) return std::nullopt;
  POINT origin{0, 0};
  // A client rectangle starts at 0,0, so its right and bottom already are width and height; only
  // the origin needs converting.
  ClientToScreen(window, &origin);
  return ScreenRect{origin.x, origin.y, client.right, client.bottom};
}

// Outer left 100 and inside x 108 give a left extent of 8. A minimised window gives zero extents.
FrameExtents frameOf(HWND window) {
  RECT outer{};
  const std::optional<ScreenRect> inside = insideOf(window);
  if (!inside || !GetWindowRect(window, &outer)) return {};
  return {inside->x - outer.left, outer.right - (inside->x + inside->width), inside->y - outer.top,
          outer.bottom - (inside->y + inside->height)};
}

// Windows grows an empty rectangle at 0,0 by the frame, so left and top come out negative: -8 and
// -31 become 8 and 31.
FrameExtents frameOfStyle(DWORD style) {
  RECT rect{0, 0, 0, 0};
  AdjustWindowRectEx(&rect, style, FALSE, 0);
  return {-rect.left, rect.right, -rect.top, rect.bottom};
}

// Adds what frameOf subtracts: an inside 640 wide with 8 on either side becomes 656.
ScreenRect outerOf(const ScreenRect& inside, const FrameExtents& frame) {
  return {inside.x - frame.left, inside.y - frame.top, inside.width + frame.left + frame.right,
          inside.height + frame.top + frame.bottom};
}

void moveInside(HWND window, const ScreenRect& inside, const FrameExtents& frame) {
  const ScreenRect outer = outerOf(inside, frame);
  SetWindowPos(window, nullptr, outer.x, outer.y, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
}
