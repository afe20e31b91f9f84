// SPDX-License-Identifier: MIT
// X requests the end-to-end tests need and no command-line tool makes:
//
//   x_probe close WINDOW
//       asks the window to close the way a window manager's close button
//       does: a WM_DELETE_WINDOW client message (xdotool's windowclose
//       destroys the window instead, which no program sees coming).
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
//       KEYSYM+KEYSYM... (such as Control_L+plus) presses them in order and
//       releases them in reverse order, as a combination.
//   x_probe hold-clipboard
//       takes the CLIPBOARD selection with a window of its own, prints that
//       window's id and then never reads another event: an owner that does
//       not answer, until it is killed.
//   x_probe offer-clipboard TYPE
//       takes the CLIPBOARD selection as an older program does that offers
//       its text (read from standard input) only as TYPE (STRING, TEXT or
//       COMPOUND_TEXT): TARGETS lists TARGETS and TYPE, a request for TYPE
//       gets the text (as STRING for TEXT), every other one is refused.
//       Prints its window's id once it owns the selection, and serves until
//       it is ended.
//   x_probe ask-clipboard-and-leave TARGET
//       asks the CLIPBOARD's owner for TARGET (UTF8_STRING, TARGETS,
//       MULTIPLE with one pair, TIMESTAMP...) on a window of its own and
//       exits at once, its window gone before the answer can come: a reader
//       that gave up.
//   x_probe send-selection-request OWNER REQUESTOR
//       sends OWNER a SelectionRequest for the CLIPBOARD as UTF8_STRING that
//       no server made, naming REQUESTOR (0 for none, or an id that is no
//       window) as the window to answer.
//   x_probe clipboard-owner
//       prints the id of the window that owns the CLIPBOARD (0x0: none).
//   x_probe selection-owner SELECTION
//       the same for any selection (such as an input method server's).
//   x_probe focus-pointer-root
//       gives the keyboard to whichever window the pointer is over, as an X
//       server does when nobody has focused a window (the default of a
//       bare server, xinit-style kiosks).
//   x_probe refuse-moves
//       acts as a window manager that shows every window but refuses every
//       move and resize of a shown one, as tiling window managers do: it
//       answers each with the geometry the window keeps (ICCCM 4.1.5). Says
//       "ready" on its standard output once it manages the screen, and runs
//       until it is ended.
//   x_probe capture WINDOW X Y WIDTH HEIGHT
//       writes the window's pixels in that rectangle to its standard output
//       as xwd writes a whole window (ZPixmap, 32 bits a pixel), in a few
//       milliseconds: a cell read on its own where a capture of a large
//       window takes seconds on a busy machine.
//
// Exits 2 when the display or the window cannot be reached.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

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
  std::vector<std::vector<KeyCode>> combinations;
  for (int i = 0; i < count; ++i) {
    std::vector<KeyCode> codes;
    char* rest = names[i];
    while (char* name = std::strtok(rest, "+")) {
      rest = nullptr;
      const KeySym symbol = XStringToKeysym(name);
      const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
      if (code == 0) {
        std::fprintf(stderr, "x_probe: no key for %s\n", name);
        return 2;
      }
      codes.push_back(code);
    }
    combinations.push_back(codes);
  }
  for (const std::vector<KeyCode>& codes : combinations) {
    for (const KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
      XTestFakeKeyEvent(display, *code, False, CurrentTime);
  }
  XSync(display, False);
  return 0;
}

int holdClipboard(Display* display) {
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  if (XGetSelectionOwner(display, clipboard) != window) return 2;
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) pause();
}

[[noreturn]] void offerClipboard(Display* display, const char* typeName) {
  std::string text;
  for (int c; (c = std::getchar()) != EOF;) text += static_cast<char>(c);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Atom type = XInternAtom(display, typeName, False);
  const Atom answerType = type == XInternAtom(display, "TEXT", False) ? XA_STRING : type;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  if (XGetSelectionOwner(display, clipboard) != window) std::exit(2);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XEvent answer{};
    answer.xselection.type = SelectionNotify;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    answer.xselection.time = request.time;
    answer.xselection.property = request.property;
    if (request.target == targets) {
      const Atom offered[] = {targets, type};
      XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(offered), 2);
    } else if (request.target == type) {
      XChangeProperty(display, request.requestor, request.property, answerType, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    } else {
      answer.xselection.property = None;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &answer);
    XFlush(display);
  }
}

int askClipboardAndLeave(Display* display, const char* targetName) {
  const Atom target = XInternAtom(display, targetName, False);
  const Atom property = XInternAtom(display, "X_PROBE_ANSWER", False);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  if (target == XInternAtom(display, "MULTIPLE", False)) {
    const Atom pair[] = {XInternAtom(display, "UTF8_STRING", False), XInternAtom(display, "X_PROBE_PAIR", False)};
    XChangeProperty(display, window, property, XInternAtom(display, "ATOM_PAIR", False), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(pair), 2);
  }
  XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), target, property, window, CurrentTime);
  XSync(display, False);
  return 0;  // closing the display destroys the window
}

int sendSelectionRequest(Display* display, Window owner, Window requestor) {
  XEvent event{};
  event.xselectionrequest.type = SelectionRequest;
  event.xselectionrequest.owner = owner;
  event.xselectionrequest.requestor = requestor;
  event.xselectionrequest.selection = XInternAtom(display, "CLIPBOARD", False);
  event.xselectionrequest.target = XInternAtom(display, "UTF8_STRING", False);
  event.xselectionrequest.property = XInternAtom(display, "X_PROBE_ANSWER", False);
  event.xselectionrequest.time = CurrentTime;
  if (XSendEvent(display, owner, False, NoEventMask, &event) == 0) return 2;
  XSync(display, False);
  return 0;
}

int printSelectionOwner(Display* display, const char* selection) {
  std::printf("0x%lx\n", XGetSelectionOwner(display, XInternAtom(display, selection, False)));
  return 0;
}

[[noreturn]] void refuseMoves(Display* display) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
    } else if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, request.window, &attributes) == 0) continue;
      if (attributes.map_state == IsUnmapped) {
        // Not shown yet: nothing to keep.
        XWindowChanges changes{request.x, request.y, request.width, request.height, request.border_width, 0, 0};
        XConfigureWindow(display, request.window,
                         static_cast<unsigned>(request.value_mask & (CWX | CWY | CWWidth | CWHeight)), &changes);
        continue;
      }
      XEvent answer{};
      answer.xconfigure.type = ConfigureNotify;
      answer.xconfigure.event = request.window;
      answer.xconfigure.window = request.window;
      answer.xconfigure.x = attributes.x;
      answer.xconfigure.y = attributes.y;
      answer.xconfigure.width = attributes.width;
      answer.xconfigure.height = attributes.height;
      answer.xconfigure.border_width = attributes.border_width;
      XSendEvent(display, request.window, False, StructureNotifyMask, &answer);
    }
    XFlush(display);
  }
}

// The big-endian 32-bit words of an xwd file.
void putWord(std::vector<unsigned char>& out, unsigned long word) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(word >> shift));
}

int capture(Display* display, Window window, char** place) {
  const int x = std::atoi(place[0]), y = std::atoi(place[1]);
  const int width = std::atoi(place[2]), height = std::atoi(place[3]);
  XWindowAttributes attributes;
  if (width <= 0 || height <= 0 || XGetWindowAttributes(display, window, &attributes) == 0) return 2;
  XImage* image =
      XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return 2;
  const auto w = static_cast<unsigned long>(width), h = static_cast<unsigned long>(height);
  const Visual* visual = attributes.visual;
  std::vector<unsigned char> out;
  // The header (XWDFileHeader, no window name, no colours): size, version 7,
  // ZPixmap, depth, size, offset, MSBFirst, unit, order, pad, 32 bits a
  // pixel, a row's bytes, TrueColor, the masks, bits per colour, no colour
  // map, the window's size and place.
  for (const unsigned long word : {100UL,
                                   7UL,
                                   2UL,
                                   static_cast<unsigned long>(attributes.depth),
                                   w,
                                   h,
                                   0UL,
                                   1UL,
                                   32UL,
                                   1UL,
                                   32UL,
                                   32UL,
                                   4 * w,
                                   4UL,
                                   visual->red_mask,
                                   visual->green_mask,
                                   visual->blue_mask,
                                   8UL,
                                   0UL,
                                   0UL,
                                   w,
                                   h,
                                   0UL,
                                   0UL,
                                   0UL}) {
    putWord(out, word);
  }
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) putWord(out, XGetPixel(image, column, row));
  }
  XDestroyImage(image);
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 2;
}

// A window that went away between the test's look-up and this request is
// reported like an unreachable one, not by Xlib's default handler's exit(1).
int reportError(Display*, XErrorEvent* error) {
  std::fprintf(stderr, "x_probe: X error %d\n", error->error_code);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  const bool argumentFree =
      argc == 2 && (std::strcmp(argv[1], "hold-clipboard") == 0 || std::strcmp(argv[1], "clipboard-owner") == 0 ||
                    std::strcmp(argv[1], "focus-pointer-root") == 0 || std::strcmp(argv[1], "refuse-moves") == 0);
  const bool known = argumentFree ||
                     (argc == 3 && (std::strcmp(argv[1], "offer-clipboard") == 0 ||
                                    std::strcmp(argv[1], "ask-clipboard-and-leave") == 0 ||
                                    std::strcmp(argv[1], "selection-owner") == 0)) ||
                     (argc == 4 && std::strcmp(argv[1], "send-selection-request") == 0) ||
                     (argc >= 3 && (std::strcmp(argv[1], "close") == 0 || std::strcmp(argv[1], "map-keys") == 0 ||
                                    std::strcmp(argv[1], "press-keys") == 0)) ||
                     (argc == 7 && std::strcmp(argv[1], "capture") == 0);
  if (!known) {
    std::fprintf(stderr,
                 "usage: x_probe close WINDOW | map-keys KEYSYM... | press-keys KEYSYM... | hold-clipboard | "
                 "offer-clipboard TYPE | ask-clipboard-and-leave TARGET | send-selection-request OWNER REQUESTOR | "
                 "clipboard-owner | selection-owner SELECTION | focus-pointer-root | refuse-moves | "
                 "capture WINDOW X Y WIDTH HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_probe: cannot open display\n");
    return 2;
  }
  XSetErrorHandler(reportError);
  int status = 0;
  if (std::strcmp(argv[1], "refuse-moves") == 0) refuseMoves(display);
  if (std::strcmp(argv[1], "offer-clipboard") == 0) offerClipboard(display, argv[2]);
  if (std::strcmp(argv[1], "map-keys") == 0) {
    status = mapKeys(display, argc - 2, argv + 2);
  } else if (std::strcmp(argv[1], "press-keys") == 0) {
    status = pressKeys(display, argc - 2, argv + 2);
  } else if (std::strcmp(argv[1], "hold-clipboard") == 0) {
    status = holdClipboard(display);
  } else if (std::strcmp(argv[1], "ask-clipboard-and-leave") == 0) {
    status = askClipboardAndLeave(display, argv[2]);
  } else if (std::strcmp(argv[1], "send-selection-request") == 0) {
    status = sendSelectionRequest(display, std::strtoul(argv[2], nullptr, 0), std::strtoul(argv[3], nullptr, 0));
  } else if (std::strcmp(argv[1], "capture") == 0) {
    status = capture(display, std::strtoul(argv[2], nullptr, 0), argv + 3);
  } else if (std::strcmp(argv[1], "clipboard-owner") == 0) {
    status = printSelectionOwner(display, "CLIPBOARD");
  } else if (std::strcmp(argv[1], "selection-owner") == 0) {
    status = printSelectionOwner(display, argv[2]);
  } else if (std::strcmp(argv[1], "focus-pointer-root") == 0) {
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
  } else {
    status = askToClose(display, std::strtoul(argv[2], nullptr, 0));
  }
  XCloseDisplay(display);
  return status;
}
