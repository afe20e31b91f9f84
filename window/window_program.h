#pragma once
// The calendar in a window of its own.

struct WindowOptions {
  int scale = 1;  // a whole multiple of 640x400
  bool fullscreen = false;
};

// Runs the calendar until it ends, and returns the exit status when no window
// could be opened; every other end leaves the process from within.
int runInWindow(const WindowOptions& options);
