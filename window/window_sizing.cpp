#include "window/window_sizing.h"

#include <algorithm>

#include "window/display_area.h"
#include "window/screen_placement.h"
#include "window/x11_fullscreen.h"

namespace {

int displayOf(SDL_Window* window) { return std::max(SDL_GetWindowDisplayIndex(window), 0); }

}  // namespace

void WindowSizing::request(WindowCommand command) {
  switch (command) {
    case WindowCommand::ScaleUp:
    case WindowCommand::ScaleDown:
    case WindowCommand::StartingScale:
    case WindowCommand::ToggleFullscreen:
      if (pendingCount_ < pending_.size()) pending_[pendingCount_++] = command;
      break;
    default:
      break;
  }
}

bool WindowSizing::applyPending() {
  const std::size_t count = pendingCount_;
  pendingCount_ = 0;
  for (std::size_t i = 0; i < count; ++i) apply(pending_[i]);
  return count > 0;
}

bool WindowSizing::isFullscreen() const {
  return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowSizing::toggleFullscreen() {
  if (coversDisplay_) {
    coversDisplay_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  if (windowManagerMakesFullscreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(displayOf(window_), &display) != 0) return;
  const SDL_Point corner = windowPosition(window_);
  windowed_.x = corner.x;
  windowed_.y = corner.y;
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  coversDisplay_ = true;
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  SDL_RaiseWindow(window_);
}

void WindowSizing::apply(WindowCommand command) {
  if (command == WindowCommand::ToggleFullscreen) {
    toggleFullscreen();
    return;
  }
  // Fullscreen has the desktop's size: there is no other to step to.
  if (isFullscreen()) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const int current = largestWholeScale(width, height);
  const int largest = largestScaleOn(displayOf(window_));
  int scale = startingScale_;
  if (command == WindowCommand::ScaleUp) scale = steppedScale(current, 1, largest);
  if (command == WindowCommand::ScaleDown) scale = steppedScale(current, -1, largest);
  if (scale > 0) resizeTo(scale);
}

// Grows or shrinks the window about its centre, kept on the display.
void WindowSizing::resizeTo(int scale) {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window_);
  const int width = WindowWidth * scale;
  const int height = WindowHeight * scale;
  const SDL_Point at = centredOver(window_, width, height);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, at.x, at.y);
}
