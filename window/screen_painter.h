#pragma once
// Paints text straight into a window's own surface, the frame that the window
// library hands to the X server as it is (through shared memory where it
// can): cells of 8x16 pixels in the 16-colour text palette, in whatever pixel
// format the window has. No second copy of a frame is kept.

#include <SDL.h>

#include "screen/text_screen.h"

constexpr int WindowWidth = ScreenColumns * 8;  // 640
constexpr int WindowHeight = ScreenRows * 16;   // 400

// Paints one 8x16 cell with its top left corner at (left, top) into
// `surface`: the glyph of `code` in these text colours, and the cursor
// underline over it when `withCursor`.
void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor);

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
  // shows it: only the cells that changed since the last time.
  void paintScreen(const TextScreen& screen, bool cursorVisible);
  // Paints and shows only the cell under the cursor, for a blink.
  void paintCursorCell(const TextScreen& screen, bool cursorVisible);
  // Shows again what was painted, after something covered the window.
  void presentAll();

 private:
  SDL_Window* window_;
  SDL_Surface* paintedSurface_ = nullptr;  // the surface that `painted_` is on
  TextScreen painted_;                      // what the surface shows
  CellPlace paintedCursor_;                 // where it shows the underline
};
