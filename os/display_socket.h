// SPDX-License-Identifier: MIT
#pragma once
// Whether a Wayland compositor answers where the environment names one, for
// the launcher to choose the window's program (app/window_choice.h)
// without loading any Wayland library: a connection to its socket is made
// and closed again, nothing is said on it. A socket file that is left
// from a compositor that ended refuses the connection.

// `waylandDisplay` and `runtimeDirectory` are WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR, either may be null: the socket is WAYLAND_DISPLAY where
// that is an absolute path, else that name in XDG_RUNTIME_DIR. False
// without WAYLAND_DISPLAY (libwayland would try wayland-0: a desktop that
// means Wayland says so), without a runtime folder for a relative name, or
// when nothing accepts the connection.
bool waylandCompositorAnswers(const char* waylandDisplay, const char* runtimeDirectory);
