// SPDX-License-Identifier: MIT
#include "window/x11_window_gone.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

#include "window/x11_window.h"

// Compares the window in a DestroyNotify with the one SDL holds now, and asks the server only when
// they match.
bool reportsWindowDestroyed(const SDL_SysWMmsg& message) {
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == DestroyNotify;
}

void confirmWindowDestroyed(const SDL_SysWMmsg& message, SDL_Window* window) {
  if (window == nullptr || !reportsWindowDestroyed(message)) return;
  const std::optional<X11Window> x11 = x11WindowOf(window);
  const XDestroyWindowEvent& destroyed = message.msg.x11.event.xdestroywindow;
  if (!x11 || destroyed.window != x11->window) return;
  XWindowAttributes attributes;
  // The attributes go unused: this call waits for the reply, so the error is handled within it.
  XGetWindowAttributes(x11->display, x11->window, &attributes);
}
