#include "window/window_setup.h"

#include <cstring>

#include "window/screen_painter.h"

namespace {

// When no display can be reached SDL quietly falls back to drivers that draw
// into memory; a window there would be invisible, so they count as none.
bool driverShowsNothing(const char* driver) {
  for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
    if (std::strcmp(driver, invisible) == 0) return true;
  }
  return false;
}

}  // namespace

SDL_Window* openWindow() {
  // Without this SDL backs the window surface with a software OpenGL
  // renderer, which costs about 100 MB; the plain framebuffer needs 1 MB.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A calendar waiting for an answer is no reason to keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || driverShowsNothing(driver)) {
    SDL_Quit();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                        WindowHeight, SDL_WINDOW_HIDDEN);
  if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_StartTextInput();
  return window;
}
