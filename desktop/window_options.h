// SPDX-License-Identifier: MIT
#pragma once
// How a window of the calendar opens, as the command line asks: the X11
// window and the Wayland window alike.

struct WindowOptions {
  int scale = 1;  // a whole multiple of 640x400
  bool fullscreen = false;
};
