// SPDX-License-Identifier: MIT
#pragma once
// Whether a Wayland compositor is there to try. The Wayland library looks
// for its socket as WAYLAND_DISPLAY names it, in XDG_RUNTIME_DIR unless the
// name is an absolute path; without XDG_RUNTIME_DIR it prints a complaint of
// its own on stderr before it fails. A stale WAYLAND_DISPLAY (left over from
// another session, or passed on over SSH) would add that line to the
// program's own message that it found no display.

#include <string>

// The socket's path for these values of WAYLAND_DISPLAY and XDG_RUNTIME_DIR
// (either may be null): WAYLAND_DISPLAY when it is an absolute path, else
// WAYLAND_DISPLAY in XDG_RUNTIME_DIR when that is an absolute path. Empty
// when WAYLAND_DISPLAY is not set, or names no path in one of these ways.
std::string waylandSocketPath(const char* waylandDisplay, const char* xdgRuntimeDir);

// Whether the environment names a compositor that may be reached: one handed
// over in WAYLAND_SOCKET, or a socket at waylandSocketPath().
bool waylandCompositorNamed();
