// SPDX-License-Identifier: MIT
#pragma once
// The calendar's window as Windows places it: its inside (the client area)
// and frame in screen pixels, the display's areas, and moves that name the
// inside. Every size is in device pixels: the program is aware of each
// monitor's DPI (its manifest), so Windows never scales what it paints.

#include <optional>

#include "desktop/window_placement.h"
#include "win32/windows_headers.h"

// The window's style while it is not fullscreen: an overlapped window that
// can be resized, minimised and maximised.
constexpr DWORD WindowedStyle = WS_OVERLAPPEDWINDOW;

// The work area (the monitor without the taskbar) and the whole monitor
// that the window is on; the primary monitor's for no window.
ScreenRect usableArea(HWND window);
ScreenRect monitorArea(HWND window);

// The client area in screen coordinates; nothing while the window is
// minimised.
std::optional<ScreenRect> insideOf(HWND window);
// How far the window's frame reaches out of its client area on each side.
FrameExtents frameOf(HWND window);
// The frame a window of `style` gets from Windows, before it exists.
FrameExtents frameOfStyle(DWORD style);

// The window's rectangle, frame included, whose client area is `inside`.
ScreenRect outerOf(const ScreenRect& inside, const FrameExtents& frame);

// Moves and sizes the window so that its client area is `inside`.
void moveInside(HWND window, const ScreenRect& inside, const FrameExtents& frame);
