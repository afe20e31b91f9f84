// SPDX-License-Identifier: MIT
#include "wayland/wayland_display.h"

#include <algorithm>
#include <cstring>

#include "viewporter-client.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"
#if CALENDAR_HAS_FRACTIONAL_SCALE
#include "fractional-scale-v1-client.h"
#endif

namespace {

// Connects to the compositor and gathers the globals it announces into one WaylandDisplay. The
// registry listener compares each announced interface name with the ones the window uses and binds
// the matches, except the seat, which is only noted. Outputs go on reporting scale and mode
// through their own listener, which fills the WaylandOutput that find, scales and largestRoom read
// later. The callbacks reach these objects through raw user-data pointers, so the objects must not
// move or go away while events are still dispatched.
void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t) {}

void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  // An output may announce modes it is not using; only the current one may set the size that
  // largestRoom divides.
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto* output = static_cast<WaylandOutput*>(data);
  output->width = width;
  output->height = height;
}

void outputDone(void*, wl_output*) {}

void outputScale(void* data, wl_output*, int32_t factor) {
  // largestRoom divides by the scale, so it must never fall below 1.
  static_cast<WaylandOutput*>(data)->scale = std::max(1, static_cast<int>(factor));
}

// Bound at version 2: the name and description (version 4) never come.
const wl_output_listener OutputListener{outputGeometry, outputMode, outputDone, outputScale, nullptr, nullptr};

// The compositor checks with a ping that the program still responds; the answer has to carry the
// same serial.
void shellPing(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener ShellListener{shellPing};

template <typename Proxy>
Proxy* bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered,
            uint32_t wanted) {
  // Binding above the offered version is a protocol error, and binding above the wanted one could
  // bring events the listeners have no handler for. For wl_compositor, wanted at 4, an offer of 6
  // binds 4 and an offer of 3 binds 3.
  return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  auto& d = *static_cast<WaylandDisplay*>(data);
  const auto is = [interface](const wl_interface& wanted) { return std::strcmp(interface, wanted.name) == 0; };
  if (is(wl_compositor_interface)) {
    d.compositor = bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface)) {
    d.shm = bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
  } else if (is(wl_subcompositor_interface)) {
    d.subcompositor = bind<wl_subcompositor>(registry, name, wl_subcompositor_interface, version, 1);
  } else if (is(xdg_wm_base_interface)) {
    d.shell = bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(d.shell, &ShellListener, nullptr);
  } else if (is(wl_seat_interface) && d.seatName == 0) {
    // The first seat wins: once its name is set, a further seat matches no branch and is ignored.
    d.seatName = name;
    d.seatVersion = std::min(version, 5U);
  } else if (is(wl_data_device_manager_interface)) {
    d.dataDevices = bind<wl_data_device_manager>(registry, name, wl_data_device_manager_interface, version, 3);
  } else if (is(zxdg_decoration_manager_v1_interface)) {
    d.decorations = bind<zxdg_decoration_manager_v1>(registry, name, zxdg_decoration_manager_v1_interface, version, 1);
  } else if (is(wp_viewporter_interface)) {
    d.viewporter = bind<wp_viewporter>(registry, name, wp_viewporter_interface, version, 1);
#if CALENDAR_HAS_FRACTIONAL_SCALE
  } else if (is(wp_fractional_scale_manager_v1_interface)) {
    d.fractionalScale = bind<wp_fractional_scale_manager_v1>(registry, name, wp_fractional_scale_manager_v1_interface,
                                                             version, 1);
#endif
  } else if (is(wl_output_interface)) {
    auto output = std::make_unique<WaylandOutput>();
    output->name = name;
    output->output = bind<wl_output>(registry, name, wl_output_interface, version, 2);
    wl_output_add_listener(output->output, &OutputListener, output.get());
    d.outputs.push_back(std::move(output));
  }
}

void globalRemoved(void* data, wl_registry*, uint32_t name) {
  auto& d = *static_cast<WaylandDisplay*>(data);
  const auto gone = std::find_if(d.outputs.begin(), d.outputs.end(),
                                 [name](const std::unique_ptr<WaylandOutput>& output) { return output->name == name; });
  // Removals are told for globals of every kind, but only outputs are followed here.
  if (gone == d.outputs.end()) return;
  // The proxy goes first, since its listener data points into the WaylandOutput that the erase
  // frees. Version 2 of wl_output has no release request, so only the client's side is destroyed.
  wl_output_destroy((*gone)->output);
  d.outputs.erase(gone);
}

const wl_registry_listener RegistryListener{global, globalRemoved};

}  // namespace

std::vector<int> WaylandDisplay::scales() const {
  std::vector<int> all;
  for (const auto& output : outputs) all.push_back(output->scale);
  return all;
}

// The argument is only compared, not dereferenced. The result is good until that output is
// removed.
const WaylandOutput* WaylandDisplay::find(const wl_output* output) const {
  for (const auto& each : outputs) {
    if (each->output == output) return each.get();
  }
  return nullptr;
}

std::optional<std::pair<int, int>> WaylandDisplay::largestRoom() const {
  std::optional<std::pair<int, int>> room;
  for (const auto& output : outputs) {
    // A width of 0 means that no current mode has come yet.
    if (output->width <= 0) continue;
    const std::pair<int, int> logical{output->width / output->scale, output->height / output->scale};
    // Areas are compared after scaling: 3840x2160 at scale 2 is 1920x1080 and loses to 2560x1440
    // at scale 1. On a tie the earlier output stays.
    if (!room || logical.first * logical.second > room->first * room->second) room = logical;
  }
  return room;
}

WaylandDisplay* openWaylandDisplay() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return nullptr;
  auto* d = new WaylandDisplay;
  d->display = display;
  d->registry = wl_display_get_registry(display);
  wl_registry_add_listener(d->registry, &RegistryListener, d);
  // The first round trip runs the global callback, which binds; the second brings what the bound
  // outputs then send. The null checks must come after both. Only these three globals are
  // required; the others may stay null.
  if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0 || d->compositor == nullptr ||
      d->shm == nullptr || d->shell == nullptr) {
    wl_display_disconnect(display);
    delete d;
    return nullptr;
  }
  return d;
}
