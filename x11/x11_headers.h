// SPDX-License-Identifier: MIT
#pragma once
// The X11 headers that the window's X11 files use, included once, here.
// Xlib names the resource and atom 0 with a macro, None, which clashes with
// the program's own enumerators of that name (KeyKind::None, WindowCommand::
// None): the X11 files call it XNone, and the macro goes.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

inline constexpr long XNone = None;
#undef None
