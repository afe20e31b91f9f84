// SPDX-License-Identifier: MIT
#include "window/x11_window_geometry.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "window/x11_window.h"

// Reads the frame that the window manager publishes as a window property, and sends moves and
// resizes as plain X requests. Reading waits for the server's reply; a move is only flushed, so a
// true result means it was sent, not that it was carried out.
std::optional<FrameExtents> x11FrameExtents(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return std::nullopt;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* value = nullptr;
  const Atom extents = XInternAtom(x11->display, "_NET_FRAME_EXTENTS", False);
  if (XGetWindowProperty(x11->display, x11->window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                         &value) != Success) {
    return std::nullopt;
  }
  std::optional<FrameExtents> frame;
  // A window without the property gives type None and a null value, so it ends here as no frame.
  if (value != nullptr && type == XA_CARDINAL && format == 32 && count == 4) {
    // Left, right, top, bottom; 32-bit items come as longs.
    const auto* sides = reinterpret_cast<const long*>(value);
    frame = FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                         static_cast<int>(sides[3])};
  }
  if (value != nullptr) XFree(value);
  return frame;
}

bool x11MoveResize(SDL_Window* window, const SDL_Rect& inside, bool fixedSize) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return false;
  XSizeHints* hints = XAllocSizeHints();
  if (hints != nullptr) {
    long supplied = 0;
    // Hints already on the window are kept, since setting them replaces the whole property. Where
    // there are none, clearing the flags marks every field as unset.
    if (XGetWMNormalHints(x11->display, x11->window, hints, &supplied) == 0) hints->flags = 0;
    hints->flags |= PWinGravity | USPosition | USSize;
    hints->win_gravity = StaticGravity;
    if (fixedSize) {
      hints->flags |= PMinSize | PMaxSize;
      hints->min_width = hints->max_width = inside.w;
      hints->min_height = hints->max_height = inside.h;
    }
    // Set before the move is requested, so that a window manager handling the request finds the
    // gravity and sizes already there.
    XSetWMNormalHints(x11->display, x11->window, hints);
    XFree(hints);
  }
  XMoveResizeWindow(x11->display, x11->window, inside.x, inside.y, static_cast<unsigned>(inside.w),
                    static_cast<unsigned>(inside.h));
  XFlush(x11->display);
  return true;
}
