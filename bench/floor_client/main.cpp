// SPDX-License-Identifier: MIT
// The least an X client can do for a key, as the floor that scripts/bench.sh
// times the calendar's keys beside: one 640x400 window (the calendar's 80x25
// cells of 8x16) that, for each KeyPress, puts one 16x16 image and flushes.
// The image is a cell of ink and a cell of paper by turns, so that every key
// changes what the window shows. Nothing else happens in between: no input
// method, no text, no cursor, no reply awaited. It runs until it is ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCell = 16;

// A 16x16 image of one colour, in the window's own pixel format.
XImage* solidImage(Display* display, unsigned long pixel) {
  const int screen = DefaultScreen(display);
  XImage* image =
      XCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                   ZPixmap, 0, nullptr, kCell, kCell, 32, 0);
  if (image == nullptr) return nullptr;
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * kCell));
  if (image->data == nullptr) return nullptr;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) XPutPixel(image, x, y, pixel);
  }
  return image;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "floor_client: cannot open the display\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const unsigned long paper = BlackPixel(display, screen);
  const unsigned long ink = WhitePixel(display, screen);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 640, 400, 0, ink, paper);
  XStoreName(display, window, "floor");
  XSelectInput(display, window, KeyPressMask | ExposureMask);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XImage* const images[2] = {solidImage(display, ink), solidImage(display, paper)};
  if (images[0] == nullptr || images[1] == nullptr) {
    std::fprintf(stderr, "floor_client: cannot make the images\n");
    return 2;
  }
  XMapWindow(display, window);
  int shown = 0;  // the image now in the window
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress) {
      shown = 1 - shown;
    } else if (event.type != Expose || event.xexpose.count != 0) {
      continue;
    }
    XPutImage(display, window, gc, images[shown], 0, 0, 0, 0, kCell, kCell);
    XFlush(display);
  }
}
