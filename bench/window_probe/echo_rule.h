// SPDX-License-Identifier: MIT
// When a window shows the echo of a key: a rule on the pixels that changed
// between the capture taken just before the key was sent and a later one,
// chosen per program so that its cursor alone never satisfies it and the
// echo of a typed or erased character always does.
//
//   cursorLines  The bottom `cursorLines` pixel lines of every text row of
//                `cellHeight` lines (counted from the window's top) are left
//                out: an underline cursor lives there, and its blink changes
//                nothing else.
//   widerThan    The changed pixels left must span more than this many
//                columns: a block cursor that moved or blinked changes one
//                cell, an echo at least two (the character's cell and the
//                cursor's new one).
//
// With {16, 2, 0} any change in the glyph lines of an 8x16 cell counts; with
// {0, 0, 6} any change wider than one 6-pixel cell counts; with the default
// {0, 0, 0} any change at all.
#pragma once

#include <X11/Xlib.h>

#include <climits>

#include "window_capture.h"

struct EchoRule {
  int cellHeight = 0;
  int cursorLines = 0;
  int widerThan = 0;
};

// Frames of different sizes always count as changed.
bool showsChange(const Frame& before, const Frame& after, const EchoRule& rule);

// The smallest rectangle holding every rectangle the X server reported
// damaged since a capture; empty while none was.
struct DamagedArea {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = -1;  // inclusive
  int bottom = -1;

  void add(const XRectangle& rectangle);
};

// Whether pixels changed within `damaged` alone can satisfy the rule: the
// area reaches a line outside the cursor's and is wider than `widerThan`.
// Only then is a capture worth taking to compare.
bool mayShowChange(const DamagedArea& damaged, const EchoRule& rule);
