// SPDX-License-Identifier: MIT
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
    case WindowCommand::ToggleFullscreen:
      // Two toggles in a row undo each other: they are never applied, so
      // that however many come at once, an even number leaves the window
      // as it was whatever the window manager has done with the first.
      if (pendingCount_ > 0 && pending_[pendingCount_ - 1] == WindowCommand::ToggleFullscreen) {
        --pendingCount_;
        break;
      }
      [[fallthrough]];
    case WindowCommand::ScaleUp:
    case WindowCommand::ScaleDown:
    case WindowCommand::StartingScale:
      if (pendingCount_ < pending_.size()) pending_[pendingCount_++] = command;
      break;
    default:
      break;
  }
}

bool WindowSizing::applyPending() {
  const std::size_t count = pendingCount_;
  pendingCount_ = 0;
  // Steps in a row add up to one new size, asked for once: the window's
  // size as the loop knows it lags behind every request not yet answered.
  std::optional<int> scale;
  for (std::size_t i = 0; i < count; ++i) {
    if (pending_[i] == WindowCommand::ToggleFullscreen) {
      if (scale) resizeTo(*scale);
      scale.reset();
      toggleFullscreen();
    } else if (!isFullscreen()) {  // fullscreen has the desktop's size: there is no other to step to
      scale = steppedTo(pending_[i], scale);
    }
  }
  if (scale) resizeTo(*scale);
  return count > 0;
}

bool WindowSizing::isFullscreen() const {
  return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowSizing::toggleFullscreen() {
  if (coversDisplay_) {
    coversDisplay_ = false;
    placeWindow(window_, windowed_, false);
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
  windowed_ = insideOf(window_);
  coversDisplay_ = true;
  placeWindow(window_, display, false);
  SDL_RaiseWindow(window_);
}

std::optional<int> WindowSizing::steppedTo(WindowCommand command, std::optional<int> from) const {
  if (command == WindowCommand::StartingScale) return startingScale_;
  if (!from) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    from = largestWholeScale(width, height);
  }
  const int scale = steppedScale(*from, command == WindowCommand::ScaleUp ? 1 : -1, largestScaleOn(displayOf(window_)));
  if (scale == 0) return std::nullopt;  // below scale 1 a step down changes nothing
  return scale;
}

// Grows or shrinks the window about its centre, kept with its frame on the
// display, and returns at once: a window manager that refuses leaves the
// window as it is, and it is drawn at the size it has.
void WindowSizing::resizeTo(int scale) {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window_);
  const SDL_Rect inside = steps_.step(insideOf(window_), WindowWidth * scale, WindowHeight * scale, frameOf(window_),
                                      usableAreaOf(window_));
  placeWindow(window_, inside, false);
}
