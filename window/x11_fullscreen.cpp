// SPDX-License-Identifier: MIT
#include "window/x11_fullscreen.h"

#include <X11/Xatom.h>

#include "window/x11_window.h"

namespace {

// The value of a property of the root window, of this type and 32-bit
// items; null when there is none. Free with XFree.
unsigned char* rootProperty(Display* display, const char* name, Atom type, unsigned long& count) {
  Atom actualType = 0;
  int format = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  count = 0;
  const Atom property = XInternAtom(display, name, False);
  // Reads at most 4096 items of 32 bits from the start, and leaves the property in place (False).
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 4096, False, type, &actualType, &format,
                         &count, &after, &value) != Success) {
    return nullptr;
  }
  // An absent property leaves `value` null. One of another type, or an empty one, still comes with
  // memory allocated by Xlib, which has to be freed before null is returned.
  if (value != nullptr && (actualType != type || format != 32 || count == 0)) {
    XFree(value);
    return nullptr;
  }
  return value;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return true;
  unsigned long count = 0;
  unsigned char* check = rootProperty(x11->display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, count);
  if (check == nullptr) return false;
  XFree(check);
  return true;
}

bool windowManagerMakesFullscreen(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  // True sends WindowSizing::toggleFullscreen to SDL's fullscreen; false has it cover the display
  // itself.
  if (!x11) return true;
  if (!windowManagerRuns(window)) return false;
  Display* display = x11->display;
  unsigned long count = 0;
  unsigned char* supported = rootProperty(display, "_NET_SUPPORTED", XA_ATOM, count);
  if (supported == nullptr) return false;
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  // Xlib hands 32-bit items over as C longs, so they are read as Atom, not as a 4-byte type.
  const auto* atoms = reinterpret_cast<const Atom*>(supported);
  bool found = false;
  for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullscreen;
  // `atoms` points into this memory, so the search has to end before it is freed.
  XFree(supported);
  return found;
}
