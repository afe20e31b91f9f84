// SPDX-License-Identifier: MIT
#pragma once
// Paints text straight into a window's own surface, the frame that the window
// library hands to the X server as it is (through shared memory where it
// can): cells of 8x16 pixels in the 16-colour text palette, in whatever pixel
// format the window has. The screen stands centred at the largest whole
// scale that fits, each glyph pixel a square block, with black around it; no
// second copy of a frame is kept, except while the window is smaller than
// the screen and shows it shrunk (window/shrunk_screen.h).
//
// A change to a frame already shown, such as the cursor's blink or a typed
// key, goes to the X server without waiting for it where the window is on
// X11 (window/x11_surface_put.h): only a new frame, all of the window or a
// shrunk screen take the window library's update, which waits for the
// server to answer.
//
// A window that the X server clears to black itself (window/
// x11_window_background.h) is not painted black first: a new surface's rows
// of cells are painted, black included, only when a cell of theirs is first
// written, and only those rows are ever sent. Until then the server's black
// is what they show. A first frame with a few lines of text costs those
// lines, not a megabyte of black for every pixel of the window.

#include <SDL.h>

#include <bitset>

#include "screen/text_screen.h"
#include "window/screen_placement.h"
#include "window/shrunk_screen.h"
#include "window/x11_surface_put.h"

// A cell of the screen, rows and columns from 1; (0, 0) for none.
struct CellPlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// The calendar's window: its 80x25 cells.
class ScreenPainter {
 public:
  // `windowClearsToBlack`: the X server paints the window black wherever
  // it has not been sent pixels.
  ScreenPainter(SDL_Window* window, bool windowClearsToBlack)
      : window_(window), windowClearsToBlack_(windowClearsToBlack), put_(window) {}

  // Paints the blank screen that a new text screen is, without showing it.
  void paintBlankScreen();
  // Paints the screen, with the cursor underline when `cursorVisible`, and
  // shows it: only the cells that changed since the last time, or all of
  // the window when its size changed.
  void paintScreen(const TextScreen& screen, bool cursorVisible);
  // The window's size changed: paints all of it anew, for the new size, and
  // shows it.
  void resized();
  // Shows again what was painted, after something covered the window.
  void presentAll();
  // The whole scale the screen is shown at; 0 while it is shown shrunk.
  int scale() const { return placement_.scale; }

 private:
  bool isNew(const SDL_Surface* surface) const;
  // The window's surface; when it is not the one painted last, it is laid
  // out anew and painted black, and `fresh` is set. Null when the window
  // has none.
  SDL_Surface* surfaceToPaint(bool& fresh);
  void paintCell(SDL_Surface* surface, int row, int column, const Cell& cell, bool withCursor);
  // Whether new surfaces are left unpainted, their rows painted as needed.
  bool paintsRowsAsNeeded() const;
  // Paints all of the surface black, every row then painted.
  void paintAllBlack(SDL_Surface* surface);
  // Paints black, across the screen, the rows from `top` to `bottom` that
  // the surface has not painted yet, so that they can be sent.
  void blackenUnpaintedRows(SDL_Surface* surface, int top, int bottom);
  // What show() sends.
  enum class Shown {
    Window,    // all of the window, the margins too
    NewCells,  // these cells of a frame that is not on the window yet
    Changes,   // these cells, changed on a frame the window shows
  };
  void show(SDL_Surface* surface, const CellArea& cells, Shown shown);
  // Shows every row the surface has painted, after the window was uncovered.
  void showPaintedRows(SDL_Surface* surface);

  SDL_Window* window_;
  bool windowClearsToBlack_;
  // Sends changes without a round trip, on X11.
  X11SurfacePut put_;
  SDL_Surface* paintedSurface_ = nullptr;  // the surface that `painted_` is on
  int paintedWidth_ = 0;                   // and its size
  int paintedHeight_ = 0;
  bool surfaceIsStale_ = false;  // the window changed size since the last paint
  ScreenPlacement placement_;
  ShrunkScreen shrunk_;
  TextScreen painted_;                   // what the surface shows
  std::bitset<ScreenRows> paintedRows_;  // rows the surface has painted; the rest the server shows black
  CellPlace paintedCursor_;              // where it shows the underline
};
