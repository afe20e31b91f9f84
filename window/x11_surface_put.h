// SPDX-License-Identifier: MIT
#pragma once
// Small parts of the window's surface sent to the X server without waiting
// for it, where SDL runs on X11.
//
// SDL 2.26 shows a window surface's rectangles with one image request each
// (through shared memory where it can) and then calls XSync: a round trip,
// in which the process sleeps until the X server has answered. A waiting
// question's cursor blinks every 500 ms; with that round trip each phase
// woke the process twice, 4 wake-ups a second where the timer alone needs 2,
// and every echoed key waited the same way. The surface's
// pixels are in the program's own memory, so a plain XPutImage copies them
// into the request itself, and nothing needs to wait: the process goes back
// to sleep as soon as the request is flushed.
//
// Only small parts go this way: the blink is one cell, 8x16 pixels times
// the scale squared at 4 bytes a pixel (512 bytes at scale 1, 12.5 KiB at
// scale 5), a typed key two cells. Up to MostBytes a put stays well under
// what a Unix socket holds (net.core.wmem_default, 208 KiB by default), so
// writing it never blocks. A bigger one (a new month changes most of the
// screen, up to 1000 KiB at scale 1) would fill the socket and stop the
// process until the X server has read it: more wake-ups than the one round
// trip of SDL's update, which hands the server shared memory where it can.
//
// Under any other video driver, or when SDL draws the surface through a
// renderer of its own (SDL_FRAMEBUFFER_ACCELERATION set in the environment),
// nothing is put here and every part goes through SDL's update.

#include <SDL.h>

class X11SurfacePut {
 public:
  // The largest put, in bytes of the surface's pixels.
  static constexpr int MostBytes = 64 * 1024;

  explicit X11SurfacePut(SDL_Window* window) : window_(window) {}
  ~X11SurfacePut();
  X11SurfacePut(const X11SurfacePut&) = delete;
  X11SurfacePut& operator=(const X11SurfacePut&) = delete;

  // Sends these rectangles of `surface`, the window's own surface (each
  // inside it), to the window and flushes them to the X server. Returns
  // false, and sends nothing, when they are more than MostBytes together,
  // when the window is not an X11 window with SDL's own framebuffer, or when
  // the surface's pixel format is not the one the window's visual reads:
  // SDL's update shows them then.
  bool put(SDL_Surface* surface, const SDL_Rect* rects, int count);

 private:
  // Reads the window's visual and depth and makes the GC, the first time.
  bool start();
  // An image over `surface`'s pixels, made when the surface is not the one
  // the last image was made for; false when the surface's format does not
  // fit the visual.
  bool imageOver(SDL_Surface* surface);
  void dropImage();

  SDL_Window* window_;
  bool started_ = false;
  bool usable_ = false;  // an X11 window, and SDL draws it without a renderer
  // Xlib's types, kept out of this header (see x11_window.h).
  void* display_ = nullptr;  // Display*
  unsigned long xWindow_ = 0;
  void* visual_ = nullptr;  // Visual*
  int depth_ = 0;
  void* gc_ = nullptr;     // GC
  void* image_ = nullptr;  // XImage*, over the pixels of the surface below; null when it does not fit
  // The surface the last image was made for: one at the same address with
  // other pixels or another size needs a new one.
  bool imageMade_ = false;
  const void* imagePixels_ = nullptr;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  int imagePitch_ = 0;
  Uint32 imageFormat_ = 0;
};
