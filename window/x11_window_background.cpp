#include "window/x11_window_background.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

bool clearWindowToBlack(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return false;
  // Black in the window's own visual and screen, whatever its depth.
  XSetWindowBackground(display, info.info.x11.window, BlackPixelOfScreen(attributes.screen));
  XFlush(display);
  return true;
}
