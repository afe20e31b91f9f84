// SPDX-License-Identifier: MIT
#pragma once
// What tells a window manager that a window is a modal dialog of another:
// the hints that desktop toolkits give their dialogs (ICCCM's
// WM_TRANSIENT_FOR, the desktop conventions' _NET_WM_WINDOW_TYPE_DIALOG and
// _NET_WM_STATE_MODAL, and the Motif hints that most window managers read for
// which buttons a frame offers). A window manager then keeps the dialog over
// its owner, gives it the keyboard when the owner is clicked, and offers
// neither minimise nor maximise for it. Under other video drivers this does
// nothing beyond what the window library's own modal call does.

#include <SDL.h>

// Marks `dialog` as a modal dialog of `owner`, kept above other windows and
// out of the task bar, offering only a move and a close. A window manager
// reads these when the window is mapped and drops the state when it is
// withdrawn: call it before each time the dialog is shown.
void x11MarkAsModalDialog(SDL_Window* dialog, SDL_Window* owner);
