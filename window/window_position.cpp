/*
 * Translates the window's origin to root coordinates through Xlib, with SDL's own record as the
 * fallback.
 */
#include "window/window_position.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

SDL_Point windowPosition(SDL_Window* window) {
  SDL_Point at{0, 0};
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads this version and fails if it is unset.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    Window child = 0;
    if (XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &at.x, &at.y, &child) !=
        0) {
      return at;
    }
  }
  SDL_GetWindowPosition(window, &at.x, &at.y);
  return at;
}
