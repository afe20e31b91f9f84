// SPDX-License-Identifier: MIT
// The program's one thread owns the window and runs the calendar inside its
// message loop.

#include "win32/window_program.h"

#include "desktop/window_placement.h"
#include "screen/screen_pixels.h"
#include "win32/win32_windows.h"
#include "win32/window_loop.h"
#include "win32/window_sizing.h"
#include "win32/windows_headers.h"

namespace {

constexpr wchar_t ClassName[] = L"PerpetualCalendarWindow";
// The icon in the program's resources (win32/resources.rc).
constexpr int IconResource = 1;

bool registerWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = calendarWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IconResource));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // What the painter does not cover is black; an uncovered part is made
  // black before the painter puts its text back.
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = ClassName;
  return RegisterClassExW(&windowClass) != 0;
}

// How the program was asked to show its window (a shortcut may say
// minimised or maximised).
int startingShow() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

}  // namespace

int runInWindow(int scale, bool fullscreen) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!registerWindowClass(instance)) return 1;
  const ScreenRect usable = usableArea(nullptr);
  const FrameExtents frame = frameOfStyle(WindowedStyle);
  const int fitting = fittingScale(scale, usable, frame);
  const ScreenRect inside =
      centredInside(usable, ScreenPixelWidth * fitting, ScreenPixelHeight * fitting, frame, usable);
  const ScreenRect outer = outerOf(inside, frame);
  HWND window = CreateWindowExW(0, ClassName, L"Untitled", WindowedStyle, outer.x, outer.y, outer.width, outer.height,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  // Where Windows gave the frame another size than it said, the client
  // area is made the scale's.
  const FrameExtents made = frameOf(window);
  if (const std::optional<ScreenRect> now = insideOf(window);
      now && (now->width != inside.width || now->height != inside.height)) {
    moveInside(window, inside, made);
  }
  WindowSizing sizing(window, fitting);
  // Fullscreen in the loop's first turn, once the window is shown at its
  // scale: the place it comes back to is then one it had, for Windows and
  // for a window manager alike.
  if (fullscreen) sizing.request(WindowCommand::ToggleFullscreen);
  const std::optional<ScreenRect> shown = insideOf(window);
  WindowLoop loop(window, shown ? shown->width : inside.width, shown ? shown->height : inside.height, sizing);
  loop.run(fullscreen ? SW_SHOWNORMAL : startingShow());
}
