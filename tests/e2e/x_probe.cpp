// X requests the end-to-end tests need and no command-line tool makes:
//
//   x_probe close WINDOW
//       asks the window to close the way a window manager's close button
//       does: a WM_DELETE_WINDOW client message (xdotool's windowclose
//       destroys the window instead, which no program sees coming).
//   x_probe find-text WINDOW LINE...
//       exits 0 when every LINE is drawn in the window, as a message box
//       draws its text: it renders each line with the font set a message box
//       uses and looks for exactly those pixels, in one colour, in the
//       window's image. Exits 1 naming the lines it did not find.
//   x_probe map-keys KEYSYM...
//       binds each key symbol (such as eacute) to a key code that has none,
//       for good. xdotool can type a character that no key makes only by
//       mapping a spare key for a moment, and a window then sometimes reads
//       that key with the old mapping: characters typed in a test must have
//       keys of their own before the program starts.
//   x_probe press-keys KEYSYM...
//       presses and releases each key in turn through XTEST, as fast as the
//       server takes them: a storm of keys that no typist and no xdotool
//       (which pauses between keys) makes. Every key symbol must have a key.
//
// Exits 2 when the display or the window cannot be reached.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The font set that SDL's X11 message box asks for.
constexpr const char* messageBoxFont = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned long> pixels;
  unsigned long at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Image grab(Display* display, Drawable drawable, int width, int height) {
  Image image;
  XImage* raw = XGetImage(display, drawable, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                          AllPlanes, ZPixmap);
  if (raw == nullptr) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.pixels[static_cast<std::size_t>(y * width + x)] = XGetPixel(raw, x, y);
  }
  XDestroyImage(raw);
  return image;
}

// The pixels that drawing `text` sets, cropped to their bounding box.
struct Stencil {
  int width = 0;
  int height = 0;
  std::vector<bool> set;
};

Stencil render(Display* display, XFontSet fonts, const std::string& text) {
  XRectangle ink{};
  XRectangle logical{};
  Xutf8TextExtents(fonts, text.c_str(), static_cast<int>(text.size()), &ink, &logical);
  const int width = logical.width + 8;
  const int height = logical.height + 8;
  const Window root = DefaultRootWindow(display);
  const int depth = DefaultDepth(display, DefaultScreen(display));
  const Pixmap pixmap = XCreatePixmap(display, root, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      static_cast<unsigned>(depth));
  const GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XSetForeground(display, gc, 0);
  XFillRectangle(display, pixmap, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSetForeground(display, gc, 0xFFFFFF);
  Xutf8DrawString(display, pixmap, fonts, gc, 4, 4 - logical.y, text.c_str(), static_cast<int>(text.size()));
  const Image drawn = grab(display, pixmap, width, height);
  XFreeGC(display, gc);
  XFreePixmap(display, pixmap);

  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if (drawn.at(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  Stencil stencil;
  if (right < 0) return stencil;
  stencil.width = right - left + 1;
  stencil.height = bottom - top + 1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) stencil.set.push_back(drawn.at(x, y) != 0);
  }
  return stencil;
}

// True when, somewhere in the image, the stencil's pixels all have one colour
// and every other pixel of its box has another.
bool contains(const Image& image, const Stencil& stencil) {
  if (stencil.width == 0) return false;
  for (int top = 0; top + stencil.height <= image.height; ++top) {
    for (int left = 0; left + stencil.width <= image.width; ++left) {
      bool match = true;
      bool haveInk = false;
      unsigned long ink = 0;
      for (int y = 0; y < stencil.height && match; ++y) {
        for (int x = 0; x < stencil.width && match; ++x) {
          const unsigned long pixel = image.at(left + x, top + y);
          if (!stencil.set[static_cast<std::size_t>(y * stencil.width + x)]) continue;
          if (!haveInk) ink = pixel, haveInk = true;
          match = pixel == ink;
        }
      }
      for (int y = 0; y < stencil.height && match; ++y) {
        for (int x = 0; x < stencil.width && match; ++x) {
          if (stencil.set[static_cast<std::size_t>(y * stencil.width + x)]) continue;
          match = image.at(left + x, top + y) != ink;
        }
      }
      if (match) return true;
    }
  }
  return false;
}

int findText(Display* display, Window window, int lineCount, char** lines) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return 2;
  char** missing = nullptr;
  int missingCount = 0;
  char* fallback = nullptr;
  XFontSet fonts = XCreateFontSet(display, messageBoxFont, &missing, &missingCount, &fallback);
  if (missing != nullptr) XFreeStringList(missing);
  if (fonts == nullptr) {
    std::fprintf(stderr, "x_probe: no font set for %s\n", messageBoxFont);
    return 2;
  }
  const Image image = grab(display, window, attributes.width, attributes.height);
  int notFound = 0;
  for (int i = 0; i < lineCount; ++i) {
    if (!contains(image, render(display, fonts, lines[i]))) {
      std::printf("not shown: %s\n", lines[i]);
      ++notFound;
    }
  }
  XFreeFontSet(display, fonts);
  return notFound == 0 ? 0 : 1;
}

int askToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (XSendEvent(display, window, False, NoEventMask, &event) == 0) return 2;
  XSync(display, False);
  return 0;
}

int mapKeys(Display* display, int count, char** names) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perCode = 0;
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  int code = last;
  for (int i = 0; i < count; ++i) {
    const KeySym symbol = XStringToKeysym(names[i]);
    if (symbol == NoSymbol) {
      std::fprintf(stderr, "x_probe: no key symbol %s\n", names[i]);
      return 2;
    }
    // The highest key codes are the ones no keyboard has.
    for (;; --code) {
      if (code < first) return 2;
      const KeySym* entry = map + (code - first) * perCode;
      if (std::all_of(entry, entry + perCode, [](KeySym s) { return s == NoSymbol; })) break;
    }
    std::vector<KeySym> entry(static_cast<std::size_t>(perCode), NoSymbol);
    entry[0] = symbol;
    if (perCode > 1) entry[1] = symbol;
    XChangeKeyboardMapping(display, code, perCode, entry.data(), 1);
    --code;
  }
  XFree(map);
  XSync(display, False);
  return 0;
}

int pressKeys(Display* display, int count, char** names) {
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == 0) {
    std::fprintf(stderr, "x_probe: the server has no XTEST\n");
    return 2;
  }
  std::vector<KeyCode> codes;
  for (int i = 0; i < count; ++i) {
    const KeySym symbol = XStringToKeysym(names[i]);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::fprintf(stderr, "x_probe: no key for %s\n", names[i]);
      return 2;
    }
    codes.push_back(code);
  }
  for (const KeyCode code : codes) {
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  }
  XSync(display, False);
  return 0;
}

// A window that went away between the test's look-up and this request is
// reported like an unreachable one, not by Xlib's default handler's exit(1).
int reportError(Display*, XErrorEvent* error) {
  std::fprintf(stderr, "x_probe: X error %d\n", error->error_code);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  const bool known = argc >= 3 && (std::strcmp(argv[1], "close") == 0 || std::strcmp(argv[1], "find-text") == 0 ||
                                   std::strcmp(argv[1], "map-keys") == 0 || std::strcmp(argv[1], "press-keys") == 0);
  if (!known) {
    std::fprintf(stderr,
                 "usage: x_probe close WINDOW | find-text WINDOW LINE... | map-keys KEYSYM... | press-keys KEYSYM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_probe: cannot open display\n");
    return 2;
  }
  XSetErrorHandler(reportError);
  int status = 0;
  if (std::strcmp(argv[1], "map-keys") == 0) {
    status = mapKeys(display, argc - 2, argv + 2);
  } else if (std::strcmp(argv[1], "press-keys") == 0) {
    status = pressKeys(display, argc - 2, argv + 2);
  } else {
    const Window window = std::strtoul(argv[2], nullptr, 0);
    status = std::strcmp(argv[1], "close") == 0 ? askToClose(display, window)
                                                : findText(display, window, argc - 3, argv + 3);
  }
  XCloseDisplay(display);
  return status;
}
