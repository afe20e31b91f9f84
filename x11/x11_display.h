// SPDX-License-Identifier: MIT
#pragma once
// The program's one connection to the X server, taken once at start: the
// display, the visual that the windows are painted in, the atoms the program
// speaks, and what it asks the server and the window manager about the
// screen. Every other x11_* file takes this handle.
//
// Includes Xlib, whose macros (None, Bool, Status...) clash with ordinary
// names: only the window front end's X11 files include this header.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "desktop/pixel_buffer.h"
#include "desktop/window_placement.h"
#include "x11/x11_headers.h"

// The atoms of the conventions the program follows, interned together in
// one round trip. Xlib keeps them, so that its own calls that name one
// (XSetWMProperties names WM_LOCALE_NAME) ask the server nothing more.
struct X11Atoms {
  Atom wmProtocols;
  Atom wmDeleteWindow;
  Atom wmState;
  Atom wmLocaleName;
  Atom utf8String;
  Atom netWmName;
  Atom netWmPid;
  Atom netWmWindowType;
  Atom netWmWindowTypeNormal;
  Atom netWmWindowTypeDialog;
  Atom netWmState;
  Atom netWmStateFullscreen;
  Atom netWmStateModal;
  Atom netWmStateAbove;
  Atom netWmStateSkipTaskbar;
  Atom netWmStateMaximizedHorz;
  Atom netWmStateMaximizedVert;
  Atom netActiveWindow;
  Atom netFrameExtents;
  Atom netRequestFrameExtents;
  Atom netWorkarea;
  Atom netCurrentDesktop;
  Atom netSupported;
  Atom netSupportingWmCheck;
  Atom motifWmHints;
  Atom clipboard;
  Atom targets;
  Atom text;
  Atom timestamp;
  Atom multiple;
};

// What the window manager said of itself when the display was opened: one
// that follows the desktop conventions names a window of its own in
// _NET_SUPPORTING_WM_CHECK on the root window while it runs, and the
// protocols it supports in _NET_SUPPORTED. Read once: the answers decide
// how the window is opened, sized and given the keyboard.
struct WindowManagerSupport {
  bool runs = false;
  std::vector<Atom> protocols;

  bool supports(Atom protocol) const;
};

struct X11Display {
  Display* display = nullptr;
  int screen = 0;
  Window root = 0;
  // The visual, depth and colour map of every window of the program, and
  // the pixel format its images are painted in (desktop/pixel_buffer.h).
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;
  PixelFormat format;
  X11Atoms atoms{};
  WindowManagerSupport manager;
};

struct OpenedDisplay {
  std::optional<X11Display> x;
  // Without a display: the colour depth of a display that was found but
  // offers no visual the window can be painted in; 0 when none was found.
  int unusableDepth = 0;
};

// Opens the display that DISPLAY names and chooses the visual (x11/
// visual_choice.h). Nothing is printed: the caller says what went wrong.
OpenedDisplay openX11Display();

// The screen less any panels that a desktop keeps free (_NET_WORKAREA of
// the current desktop), else the whole screen.
ScreenRect usableArea(const X11Display& x);
// The whole screen.
ScreenRect screenArea(const X11Display& x);

// The window manager's frame around `window` (_NET_FRAME_EXTENTS); nothing
// when no window manager gives them.
std::optional<FrameExtents> frameExtents(const X11Display& x, Window window);

// The inside of `window` in screen coordinates, as the X server has it;
// nothing when the server cannot tell.
std::optional<ScreenRect> insideOf(const X11Display& x, Window window);

// Whether _NET_WM_STATE of `window` holds any of `states`.
bool hasWmState(const X11Display& x, Window window, std::initializer_list<Atom> states);
