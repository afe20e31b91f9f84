// SPDX-License-Identifier: MIT
#include "x11/x11_windows.h"

#include <unistd.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "x11/selection_text.h"

namespace {

// The Motif window manager hints: which of them are given, the functions
// and the decorations the frame offers (MwmUtil.h).
constexpr long MotifGivesFunctions = 1L << 0;
constexpr long MotifGivesDecorations = 1L << 1;
constexpr long MotifFunctionMove = 1L << 2;
constexpr long MotifFunctionClose = 1L << 5;
constexpr long MotifDecorationBorder = 1L << 1;
constexpr long MotifDecorationTitle = 1L << 3;
constexpr long MotifDecorationMenu = 1L << 4;

// The class that desktops match the program's windows by, as the program is
// named.
constexpr char ResourceName[] = "perpetual-calendar";
constexpr char ResourceClass[] = "perpetual-calendar";

void setAtoms(const X11Display& x, Window window, Atom property, std::initializer_list<Atom> atoms) {
  const std::vector<long> values(atoms.begin(), atoms.end());
  XChangeProperty(x.display, window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

void sendToRoot(const X11Display& x, Window window, Atom type, std::array<long, 5> data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(x.display, x.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// The position and size the program asks for, as the user's own: the
// position is that of the inside (static gravity).
void setSizeHints(const X11Display& x, Window window, const ScreenRect& inside, bool fixedSize) {
  XSizeHints hints{};
  hints.flags = PWinGravity | USPosition | USSize;
  hints.win_gravity = StaticGravity;
  hints.x = inside.x;
  hints.y = inside.y;
  hints.width = inside.width;
  hints.height = inside.height;
  if (fixedSize) {
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = hints.max_width = inside.width;
    hints.min_height = hints.max_height = inside.height;
  }
  XSetWMNormalHints(x.display, window, &hints);
}

}  // namespace

Window makeWindow(const X11Display& x, const ScreenRect& inside, std::string_view title, long events, bool fixedSize) {
  XSetWindowAttributes attributes{};
  // Black in the windows' visual: the server clears to it what was not put,
  // so blank cells need no pixels of their own.
  attributes.background_pixel = 0;
  attributes.border_pixel = 0;
  attributes.colormap = x.colormap;
  attributes.event_mask = events;
  // A new size discards the pixels (the screen stands centred, not in a
  // corner): the server clears the window and reports it exposed.
  attributes.bit_gravity = ForgetGravity;
  const Window window =
      XCreateWindow(x.display, x.root, inside.x, inside.y, static_cast<unsigned>(inside.width),
                    static_cast<unsigned>(inside.height), 0, x.depth, InputOutput, x.visual,
                    CWBackPixel | CWBorderPixel | CWColormap | CWEventMask | CWBitGravity, &attributes);

  const std::string name(title);
  if (isStringAsItIs(name)) {
    // What Xlib's conversion would give, without loading the locale for it
    // before the first frame (the input method loads it after).
    for (const Atom property : {XA_WM_NAME, XA_WM_ICON_NAME}) {
      XChangeProperty(x.display, window, property, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    }
  } else {
    XTextProperty text{};
    char* names[] = {const_cast<char*>(name.c_str())};
    if (Xutf8TextListToTextProperty(x.display, names, 1, XStdICCTextStyle, &text) >= Success) {
      XSetWMName(x.display, window, &text);
      XSetWMIconName(x.display, window, &text);
      XFree(text.value);
    }
  }
  XChangeProperty(x.display, window, x.atoms.netWmName, x.atoms.utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));

  XClassHint classHint{const_cast<char*>(ResourceName), const_cast<char*>(ResourceClass)};
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XSetWMProperties(x.display, window, nullptr, nullptr, nullptr, 0, nullptr, &hints, &classHint);

  Atom protocols[] = {x.atoms.wmDeleteWindow};
  XSetWMProtocols(x.display, window, protocols, 1);
  const long pid = static_cast<long>(getpid());
  XChangeProperty(x.display, window, x.atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  if (fixedSize) {
    setSizeHints(x, window, inside, true);
  } else {
    // Where the program would like it: a window manager places it by its
    // own rules, and a later move by another client means its frame.
    XSizeHints wanted{};
    wanted.flags = PPosition | PSize;
    wanted.x = inside.x;
    wanted.y = inside.y;
    wanted.width = inside.width;
    wanted.height = inside.height;
    XSetWMNormalHints(x.display, window, &wanted);
  }
  return window;
}

void markAsMainWindow(const X11Display& x, Window window, bool fullscreen) {
  setAtoms(x, window, x.atoms.netWmWindowType, {x.atoms.netWmWindowTypeNormal});
  if (fullscreen) setAtoms(x, window, x.atoms.netWmState, {x.atoms.netWmStateFullscreen});
}

void markAsModalDialog(const X11Display& x, Window dialog, Window owner) {
  XSetTransientForHint(x.display, dialog, owner);
  setAtoms(x, dialog, x.atoms.netWmWindowType, {x.atoms.netWmWindowTypeDialog});
  setAtoms(x, dialog, x.atoms.netWmState,
           {x.atoms.netWmStateModal, x.atoms.netWmStateAbove, x.atoms.netWmStateSkipTaskbar});
  const std::array<long, 5> motif{MotifGivesFunctions | MotifGivesDecorations, MotifFunctionMove | MotifFunctionClose,
                                  MotifDecorationBorder | MotifDecorationTitle | MotifDecorationMenu, 0, 0};
  XChangeProperty(x.display, dialog, x.atoms.motifWmHints, x.atoms.motifWmHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif.data()), static_cast<int>(motif.size()));
}

void placeWindow(const X11Display& x, Window window, const ScreenRect& inside, bool fixedSize) {
  setSizeHints(x, window, inside, fixedSize);
  XMoveResizeWindow(x.display, window, inside.x, inside.y, static_cast<unsigned>(inside.width),
                    static_cast<unsigned>(inside.height));
}

void moveInside(const X11Display& x, Window window, const ScreenRect& inside, const FrameExtents& frame) {
  XMoveResizeWindow(x.display, window, inside.x - frame.left, inside.y - frame.top,
                    static_cast<unsigned>(inside.width), static_cast<unsigned>(inside.height));
}

void requestFrameExtents(const X11Display& x, Window window) {
  sendToRoot(x, window, x.atoms.netRequestFrameExtents, {0, 0, 0, 0, 0});
}

void changeWmState(const X11Display& x, Window window, long action, Atom first, Atom second) {
  // The last item: the request comes from an application.
  sendToRoot(x, window, x.atoms.netWmState, {action, static_cast<long>(first), static_cast<long>(second), 1, 0});
}

void activateWindow(const X11Display& x, Window window, Time time) {
  sendToRoot(x, window, x.atoms.netActiveWindow, {1, static_cast<long>(time), 0, 0, 0});
}

void focusWindow(const X11Display& x, Window window) { XSetInputFocus(x.display, window, RevertToParent, CurrentTime); }
