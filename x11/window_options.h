// SPDX-License-Identifier: MIT
#pragma once
// How the window opens, as the command line asks.

struct WindowOptions {
  int scale = 1;  // a whole multiple of 640x400
  bool fullscreen = false;
};
