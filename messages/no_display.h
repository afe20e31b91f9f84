// SPDX-License-Identifier: MIT
#pragma once
// What a window's program says when it finds no display to open its window
// on, X11's or Wayland's alike, before it ends with status 1: one line that
// names the ways to a display and the terminal.

constexpr const char* NoDisplayMessage =
    "perpetual-calendar: no display found: run it in a graphical session, set DISPLAY, "
    "or run it in this terminal with --terminal\n";
