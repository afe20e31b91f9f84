#pragma once
// Paints the text screen into a 32-bit surface of its own: 80x25 cells of
// 8x16 pixels in the 16-colour text palette. Drawing into our own surface and
// blitting it lets SDL convert to whatever depth the display has.

#include <SDL.h>

#include "screen/text_screen.h"

constexpr int WindowWidth = ScreenColumns * 8;  // 640
constexpr int WindowHeight = ScreenRows * 16;   // 400

// Paints one 8x16 cell with its top left corner at (left, top) into a 32-bit
// ARGB surface: the glyph of `code` in these text colours, and the cursor
// underline over it when `withCursor`.
void paintGlyph(SDL_Surface* surface, int left, int top, unsigned char code, TextColour colour, bool withCursor);

// Copies the whole of `picture` into the window, from its top left corner,
// and shows it.
void presentWhole(SDL_Window* window, SDL_Surface* picture);

class ScreenPainter {
 public:
  // Makes the surface; false when there is no memory for it.
  bool create();
  ~ScreenPainter();

  // Paints every cell, and the cursor underline when `cursorVisible`.
  void paintScreen(const TextScreen& screen, bool cursorVisible);
  // Paints only the cell under the cursor, for a blink; returns its rectangle.
  SDL_Rect paintCursorCell(const TextScreen& screen, bool cursorVisible);

  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
};
