#pragma once
// Paints text straight into a window's own surface, the frame that the window
// library hands to the X server as it is (through shared memory where it
// can): cells of 8x16 pixels in the 16-colour text palette, in whatever pixel
// format the window has. The screen stands centred at the largest whole
// scale that fits, each glyph pixel a square block, with black around it; no
// second copy of a frame is kept, except while the window is smaller than
// the screen and shows it shrunk (window/shrunk_screen.h).

#include <SDL.h>

#include "screen/text_screen.h"
#include "window/screen_placement.h"
#include "window/shrunk_screen.h"

// A cell of the screen, rows and columns from 1; (0, 0) for none.
struct CellPlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// The calendar's window: its 80x25 cells.
class ScreenPainter {
 public:
  explicit ScreenPainter(SDL_Window* window) : window_(window) {}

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
  // Shows these cells, or all of the window when `all`.
  void show(SDL_Surface* surface, const CellArea& cells, bool all);

  SDL_Window* window_;
  SDL_Surface* paintedSurface_ = nullptr;  // the surface that `painted_` is on
  int paintedWidth_ = 0;                   // and its size
  int paintedHeight_ = 0;
  bool surfaceIsStale_ = false;  // the window changed size since the last paint
  ScreenPlacement placement_;
  ShrunkScreen shrunk_;
  TextScreen painted_;       // what the surface shows
  CellPlace paintedCursor_;  // where it shows the underline
};
