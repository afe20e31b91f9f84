// SPDX-License-Identifier: MIT
#include "window/x11_dialog_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "window/x11_window.h"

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

// Replaces the whole property, so values set earlier and not named here are gone. False makes
// XInternAtom create an atom the server lacks instead of returning None.
void setAtoms(Display* display, Window window, const char* property, std::initializer_list<const char*> names) {
  std::vector<Atom> atoms;
  for (const char* name : names) atoms.push_back(XInternAtom(display, name, False));
  // Format 32 takes an array of C longs, whatever their size, and Atom is an unsigned long, so the
  // vector passes as it is.
  XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

}  // namespace

void x11MarkAsModalDialog(SDL_Window* dialog, SDL_Window* owner) {
  const std::optional<X11Window> box = x11WindowOf(dialog);
  const std::optional<X11Window> ownerWindow = x11WindowOf(owner);
  if (!box || !ownerWindow) return;
  Display* display = box->display;
  XSetTransientForHint(display, box->window, ownerWindow->window);
  setAtoms(display, box->window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
  setAtoms(display, box->window, "_NET_WM_STATE",
           {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"});
  // Flags 1 + 2 = 3, functions 4 + 32 = 36, decorations 2 + 8 + 16 = 26. The last two fields,
  // input mode and status, stay 0 and no flag announces them.
  const std::array<long, 5> motif{MotifGivesFunctions | MotifGivesDecorations, MotifFunctionMove | MotifFunctionClose,
                                  MotifDecorationBorder | MotifDecorationTitle | MotifDecorationMenu, 0, 0};
  const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // The type of this property is the same atom that names it.
  XChangeProperty(display, box->window, motifHints, motifHints, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif.data()), static_cast<int>(motif.size()));
  // Sends what Xlib may only have buffered so far, without waiting for an answer.
  XFlush(display);
}
