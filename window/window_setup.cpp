// SPDX-License-Identifier: MIT
#include "window/window_setup.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/display_area.h"
#include "window/screen_placement.h"
#include "window/wayland_socket.h"
#include "window/x11_visuals.h"

namespace {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (SDL_tolower(static_cast<unsigned char>(a[i])) != SDL_tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Drivers that draw into memory or nowhere: a window there would be
// invisible, so they count as none. SDL falls back to them when it finds no
// display.
bool showsNothing(std::string_view driver) {
  for (const std::string_view invisible : {"offscreen", "dummy", "evdev"}) {
    if (sameName(driver, invisible)) return true;
  }
  return false;
}

// Wayland only where a compositor is named that may be reached (window/
// wayland_socket.h): the Wayland library complains on stderr when it fails.
bool worthTrying(std::string_view driver) {
  if (showsNothing(driver)) return false;
  return !sameName(driver, "wayland") || waylandCompositorNamed();
}

// The drivers the user listed in SDL_VIDEODRIVER (SDL would stop at the
// first that starts, even one that shows nothing), else all that SDL has, in
// its own order.
std::vector<std::string> driversToTry() {
  std::vector<std::string> drivers;
  if (const char* listed = std::getenv("SDL_VIDEODRIVER"); listed != nullptr && *listed != '\0') {
    std::string_view rest = listed;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      if (comma != 0) drivers.emplace_back(rest.substr(0, comma));
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return drivers;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  return drivers;
}

SDL_Window* createWindow(int scale) {
  return SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth * scale,
                          WindowHeight * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool paintable(SDL_Window* window) { return SDL_GetWindowSurface(window) != nullptr; }

// Takes the place of `window`, which SDL cannot paint in the default visual
// of its X server, with one in another visual (window/x11_visuals.h); the
// visual chosen serves the report box too. Null, with the screen's depth
// in `opened`, when no other serves.
SDL_Window* inAnotherVisual(SDL_Window* window, OpenedWindow& opened) {
  const std::optional<ScreenVisuals> visuals = screenVisualsOf(window);
  SDL_DestroyWindow(window);
  if (!visuals) return nullptr;
  for (const unsigned long visual : visualsToTry(visuals->offers, visuals->defaultDepth)) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(visual).c_str());
    window = createWindow(opened.scale);
    if (window != nullptr && paintable(window)) return window;
    if (window != nullptr) SDL_DestroyWindow(window);
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, nullptr);
  opened.unusableDepth = visuals->defaultDepth;
  return nullptr;
}

// Starts SDL's video with this driver alone and makes the window there;
// leaves SDL's video shut down when either fails.
OpenedWindow openWindowWith(const std::string& driver, int requestedScale) {
  // Overrides SDL_VIDEODRIVER, which would otherwise win over a hint.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  // A centred window opens on the first display.
  OpenedWindow opened;
  opened.scale = fittingScale(requestedScale, 0);
  opened.window = createWindow(opened.scale);
  if (opened.window != nullptr && !paintable(opened.window)) opened.window = inAnotherVisual(opened.window, opened);
  if (opened.window == nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return opened;
}

}  // namespace

OpenedWindow openWindow(const WindowOptions& options) {
  // Without this SDL backs the window surface with a software OpenGL
  // renderer, which costs about 100 MB; the plain framebuffer needs 1 MB.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A calendar waiting for an answer is no reason to keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  int unusableDepth = 0;
  for (const std::string& driver : driversToTry()) {
    if (!worthTrying(driver)) continue;
    const OpenedWindow opened = openWindowWith(driver, options.scale);
    if (opened.window != nullptr) {
      SDL_StartTextInput();
      return opened;
    }
    if (opened.unusableDepth != 0) unusableDepth = opened.unusableDepth;
  }
  SDL_Quit();
  return {nullptr, 1, unusableDepth};
}
