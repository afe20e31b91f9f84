// SPDX-License-Identifier: MIT
#pragma once
// The program's one connection to the Wayland compositor and the globals it
// offers that the window uses: the compositor and shared memory, the
// shell's toplevels, the seat, subsurfaces, server-side decorations, the
// viewporter and fractional scale where offered, the clipboard's data devices, and the
// outputs with their scales. Taken once, in one round trip (two: the
// outputs' scales come after they are bound).

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct xdg_wm_base;
struct zxdg_decoration_manager_v1;
struct wp_viewporter;
struct wp_fractional_scale_manager_v1;

struct WaylandOutput {
  wl_output* output = nullptr;
  std::uint32_t name = 0;  // the global's
  int scale = 1;
  int width = 0;  // its current mode, in the output's pixels
  int height = 0;
};

struct WaylandDisplay {
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  wl_subcompositor* subcompositor = nullptr;  // null: the cursor is drawn in the window's buffer
  xdg_wm_base* shell = nullptr;
  // The seat's global, bound by the one who listens to it
  // (wayland/wayland_seat.h): its first event comes at once.
  std::uint32_t seatName = 0;  // 0: none
  std::uint32_t seatVersion = 0;
  wl_data_device_manager* dataDevices = nullptr;
  zxdg_decoration_manager_v1* decorations = nullptr;
  wp_viewporter* viewporter = nullptr;
  wp_fractional_scale_manager_v1* fractionalScale = nullptr;
  // Owned one by one, so that the listeners' pointers stay good as
  // outputs come and go.
  std::vector<std::unique_ptr<WaylandOutput>> outputs;

  // The scales of all outputs, for a surface not on any yet.
  std::vector<int> scales() const;
  // The output of this wl_output, if it is still there.
  const WaylandOutput* find(const wl_output* output) const;
  // The room of the largest output, in logical pixels (its mode over its
  // scale); nothing before any output told its mode.
  std::optional<std::pair<int, int>> largestRoom() const;
};

// Connects to the compositor WAYLAND_DISPLAY names and takes its globals;
// null when none answers or it lacks what a window needs (shared memory,
// the shell). Lives as long as the process.
WaylandDisplay* openWaylandDisplay();
