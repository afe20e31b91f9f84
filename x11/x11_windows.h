// SPDX-License-Identifier: MIT
#pragma once
// The program's windows on the X server: made with the properties that tell a
// window manager what they are, mapped, withdrawn, moved and focused. Nothing
// here waits for the window manager: each call sends its requests and returns,
// and what the manager makes of them comes back as events, whenever it does.

#include <string_view>

#include "x11/x11_display.h"

// Events the calendar's window and the report box listen to.
// Motion only while the first button is down (a drag): a pointer that
// merely passes over the window wakes nothing.
constexpr long WindowEvents = ExposureMask | StructureNotifyMask | KeyPressMask | FocusChangeMask | PropertyChangeMask |
                              ButtonPressMask | ButtonReleaseMask | Button1MotionMask;
constexpr long BoxEvents = WindowEvents | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask;

// Makes an unmapped top-level window with its inside at `inside` (with
// `fixedSize`, there exactly and of no other size, as placeWindow has it;
// else as the program would like it), cleared to black by the
// server wherever nothing was put, titled `title`, that takes a close
// request as WM_DELETE_WINDOW and names the process as its owner
// (_NET_WM_PID); `events` as above.
Window makeWindow(const X11Display& x, const ScreenRect& inside, std::string_view title, long events, bool fixedSize);

// Marks `window` as the calendar's main window, opening fullscreen when
// `fullscreen` (a window manager reads the state when it maps the window).
void markAsMainWindow(const X11Display& x, Window window, bool fullscreen);

// Marks `dialog` as a modal dialog of `owner` (ICCCM's WM_TRANSIENT_FOR, the
// desktop conventions' dialog type and modal state, kept above other
// windows and out of the task bar, and the Motif hints that most window
// managers read for which buttons a frame offers: a move and a close only).
// Before the dialog is mapped.
void markAsModalDialog(const X11Display& x, Window dialog, Window owner);

// Asks for `window`'s inside at `inside`, in screen coordinates, whatever
// frame a window manager puts around it (static gravity, ICCCM 4.1.2.3).
// With `fixedSize` the size hints offer no other size (no resize, no
// maximise).
void placeWindow(const X11Display& x, Window window, const ScreenRect& inside, bool fixedSize);

// Asks for the calendar's window's inside at `inside`, in screen
// coordinates, with `frame` around it (all 0 where none is known): the
// request names the frame's top left corner, by the rule the window was made
// with (north-west gravity, ICCCM 4.1.2.3), and the window's size hints stay
// as they were. A window manager that remembers where the window stood, to
// put it back after fullscreen, reads that by the same rule whenever the
// program moves it: a rule changed in between puts the window back off by
// the frame.
void moveInside(const X11Display& x, Window window, const ScreenRect& inside, const FrameExtents& frame);

// Asks a window manager for the frame it will put around `window`, so that
// _NET_FRAME_EXTENTS comes before the window is mapped; nothing when none
// supports that.
void requestFrameExtents(const X11Display& x, Window window);

// Adds, removes or toggles (1, 0, 2) states of a mapped window through the
// window manager (_NET_WM_STATE).
void changeWmState(const X11Display& x, Window window, long action, Atom first, Atom second = 0);

// Asks the window manager to activate `window` (_NET_ACTIVE_WINDOW), which
// restores it if minimised and gives it the keyboard.
void activateWindow(const X11Display& x, Window window, Time time);

// Gives `window` the keyboard. The window must be viewable; one that stops
// being so before the server gets the request makes an error that the
// program ignores (x11/x11_errors.h).
void focusWindow(const X11Display& x, Window window);
