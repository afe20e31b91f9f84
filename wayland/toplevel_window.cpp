// SPDX-License-Identifier: MIT
#include "wayland/toplevel_window.h"

#include <algorithm>

#include "viewporter-client.h"
#include "wayland/libdecor_loader.h"
#include "wayland/output_scale.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"
#if CALENDAR_HAS_FRACTIONAL_SCALE
#include "fractional-scale-v1-client.h"
#endif

namespace {

// As the desktop entry names the program.
constexpr const char* AppId = "perpetual-calendar";

}  // namespace

// Builds the window in one of two ways. Where the compositor has no decoration manager, libdecor
// is tried and frame_ holds its window; otherwise, or when that fails, the xdg objects are made
// here and frame_ stays null. The other methods test frame_ to tell which way was taken. The
// listeners are given `this`, so the object must stay at its address while the surface lives.
Toplevel::Toplevel(WaylandDisplay& display, const std::string& title, const Toplevel* parent) : display_(display) {
  surface_ = wl_compositor_create_surface(display.compositor);
  // Static, since libwayland keeps the pointer to the listener and doesn't copy it.
  static const wl_surface_listener surfaceListener{surfaceEnter, surfaceLeave};
  wl_surface_add_listener(surface_, &surfaceListener, this);
  if (display.decorations == nullptr) decor_ = loadLibdecor(display.display);
  if (decor_ != nullptr) {
    static libdecor_frame_interface frameInterface{decoratedConfigure, decoratedClose, decoratedCommit, dismissPopup,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr};
    frame_ = decor_->calls.decorate(decor_->context, surface_, &frameInterface, this);
  }
  if (frame_ != nullptr) {
    decor_->calls.setTitle(frame_, title.c_str());
    decor_->calls.setAppId(frame_, AppId);
    // A parent is set only when both windows were built the same way; otherwise this one simply
    // has none.
    if (parent != nullptr && parent->frame_ != nullptr) decor_->calls.setParent(frame_, parent->frame_);
  } else {
    shellSurface_ = xdg_wm_base_get_xdg_surface(display.shell, surface_);
    static const xdg_surface_listener shellListener{shellConfigure};
    xdg_surface_add_listener(shellSurface_, &shellListener, this);
    toplevel_ = xdg_surface_get_toplevel(shellSurface_);
    // The shell is bound at version 2: the bounds and capabilities of later
    // versions never come.
    static const xdg_toplevel_listener toplevelListener{toplevelConfigure, toplevelClose, nullptr, nullptr};
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, title.c_str());
    xdg_toplevel_set_app_id(toplevel_, AppId);
    if (parent != nullptr && parent->toplevel_ != nullptr) xdg_toplevel_set_parent(toplevel_, parent->toplevel_);
    if (display.decorations != nullptr) {
      decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(display.decorations, toplevel_);
      zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
  }
#if CALENDAR_HAS_FRACTIONAL_SCALE
  if (display.fractionalScale != nullptr && display.viewporter != nullptr) {
    viewport_ = wp_viewporter_get_viewport(display.viewporter, surface_);
    fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(display.fractionalScale, surface_);
    static const wp_fractional_scale_v1_listener fractionalListener{preferredScale};
    wp_fractional_scale_v1_add_listener(fractional_, &fractionalListener, this);
  }
#endif
  // Comes last, when title, parent and listeners are in place: this first commit, without a
  // buffer, asks the compositor for the first configure.
  if (frame_ != nullptr) {
    decor_->calls.map(frame_);
  } else {
    wl_surface_commit(surface_);
  }
}

// Takes things down from the outside in: the protocol wants the decoration gone before its
// toplevel, the toplevel before its xdg_surface, and the wl_surface after its role objects. With
// libdecor, dropping the frame stands in for the shell part.
Toplevel::~Toplevel() {
#if CALENDAR_HAS_FRACTIONAL_SCALE
  if (fractional_ != nullptr) wp_fractional_scale_v1_destroy(fractional_);
#endif
  if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
  if (frame_ != nullptr) {
    decor_->calls.unref(frame_);
  } else {
    if (decoration_ != nullptr) zxdg_toplevel_decoration_v1_destroy(decoration_);
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(shellSurface_);
  }
  wl_surface_destroy(surface_);
}

// Makes the latest proposal the current state and acknowledges it, which must happen before the
// commit that answers it. With nothing pending it returns the last one taken.
ToplevelConfigure Toplevel::takeConfigure() {
  if (pendingSerial_) {
    // libdecor acknowledged it as it came.
    if (frame_ == nullptr) xdg_surface_ack_configure(shellSurface_, *pendingSerial_);
    pendingSerial_.reset();
    configured_ = proposed_;
    configuredOnce_ = true;
  }
  return configured_;
}

int Toplevel::bufferScale() const {
  std::vector<int> entered;
  for (wl_output* output : entered_) {
    // An output the display no longer knows is skipped. If none is left, the scale falls back to
    // the largest of all outputs.
    if (const WaylandOutput* known = display_.find(output)) entered.push_back(known->scale);
  }
  return bufferScaleOf(entered, display_.scales());
}

std::optional<int> Toplevel::exactScale() const {
  // Empty until the compositor has sent a scale, and wherever the fractional protocol or the
  // viewporter isn't there, as fractional_ is then null.
  if (fractional_ == nullptr || preferred120_ <= 0) return std::nullopt;
  return preferred120_;
}

void Toplevel::setShownSize(int width, int height) {
  // Takes effect with the next commit. At scale 1.5 a buffer 960 pixels wide is shown 640 wide
  // this way.
  if (viewport_ != nullptr) wp_viewport_set_destination(viewport_, width, height);
}

void Toplevel::preferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale) {
  auto* self = static_cast<Toplevel*>(data);
  // Only stored, in 120ths; nothing is redrawn from here.
  self->preferred120_ = static_cast<int>(scale);
}

void Toplevel::setContentSize(int width, int height) {
  if (width == contentWidth_ && height == contentHeight_) return;
  contentWidth_ = width;
  contentHeight_ = height;
  // Before the first configure the size is just remembered, and the answer to that configure
  // carries it. Later changes are the program's own, so no configuration goes with them.
  if (frame_ != nullptr && configuredOnce_) commitDecorated(nullptr);
}

void Toplevel::commitDecorated(libdecor_configuration* configuration) {
  // The state is only needed for the commit and is freed right after it.
  libdecor_state* state = decor_->calls.newState(contentWidth_, contentHeight_);
  decor_->calls.commit(frame_, state, configuration);
  decor_->calls.freeState(state);
}

void Toplevel::setFixedSize(int width, int height) {
  // Set first, so that libdecor's first configure is answered with this size when it proposes
  // none. Equal minimum and maximum then keep the user from resizing the window.
  setContentSize(width, height);
  if (frame_ != nullptr) {
    decor_->calls.setMinimumSize(frame_, width, height);
    decor_->calls.setMaximumSize(frame_, width, height);
    return;
  }
  xdg_toplevel_set_min_size(toplevel_, width, height);
  xdg_toplevel_set_max_size(toplevel_, width, height);
}

// Only asks. The outcome comes as a later configure, whose fullscreen flag tells what the
// compositor did. The null output leaves the choice of screen to it.
void Toplevel::setFullscreen(bool fullscreen) {
  if (frame_ != nullptr) {
    if (fullscreen) {
      decor_->calls.setFullscreen(frame_, nullptr);
    } else {
      decor_->calls.unsetFullscreen(frame_);
    }
    return;
  }
  if (fullscreen) {
    xdg_toplevel_set_fullscreen(toplevel_, nullptr);
  } else {
    xdg_toplevel_unset_fullscreen(toplevel_);
  }
}

// libdecor's configure: the size it proposes for the content (none where
// the client chooses) and whether it is fullscreen, answered at once with
// the content size the program draws at, which libdecor needs to fit its
// frame; the loop takes it as a configure of its own.
void Toplevel::decoratedConfigure(libdecor_frame* frame, libdecor_configuration* configuration, void* data) {
  auto* self = static_cast<Toplevel*>(data);
  const LibdecorCalls& calls = self->decor_->calls;
  int width = 0;
  int height = 0;
  // Zero stands for no proposal, as it does in xdg-shell's own configure, so both ways of building
  // the window report it alike.
  if (!calls.contentSize(configuration, frame, &width, &height)) width = height = 0;
  libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
  if (!calls.windowState(configuration, &state)) state = LIBDECOR_WINDOW_STATE_NONE;
  self->proposed_ = ToplevelConfigure{width, height, (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0};
  // Without a proposed size the earlier content size stands and is what the commit below sends.
  if (width > 0 && height > 0) {
    self->contentWidth_ = width;
    self->contentHeight_ = height;
  }
  self->commitDecorated(configuration);
  // The value is only a mark that something is pending; takeConfigure() never sends it when there
  // is a frame.
  self->pendingSerial_ = 0;
}

void Toplevel::decoratedClose(libdecor_frame*, void* data) { static_cast<Toplevel*>(data)->closeRequested_ = true; }

// libdecor changed its frame and asks for the surface to be committed.
void Toplevel::decoratedCommit(libdecor_frame*, void* data) { wl_surface_commit(static_cast<Toplevel*>(data)->surface_); }

void Toplevel::surfaceEnter(void* data, wl_surface*, wl_output* output) {
  static_cast<Toplevel*>(data)->entered_.push_back(output);
}

void Toplevel::surfaceLeave(void* data, wl_surface*, wl_output* output) {
  auto& entered = static_cast<Toplevel*>(data)->entered_;
  // Removes each entry for the output, so none lingers to hold the scale up.
  entered.erase(std::remove(entered.begin(), entered.end(), output), entered.end());
}

void Toplevel::shellConfigure(void* data, xdg_surface*, uint32_t serial) {
  // This event closes the group begun by toplevelConfigure(). If several come before the program
  // takes one, the last serial and proposal replace the earlier ones.
  static_cast<Toplevel*>(data)->pendingSerial_ = serial;
}

void Toplevel::toplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array* states) {
  auto* self = static_cast<Toplevel*>(data);
  self->proposed_.width = width;
  self->proposed_.height = height;
  // Each configure lists the states in full, so a missing entry means the window is not
  // fullscreen.
  self->proposed_.fullscreen = false;
  const auto* state = static_cast<const uint32_t*>(states->data);
  // The array's size is in bytes: 8 bytes are two states.
  for (std::size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
    if (state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN) self->proposed_.fullscreen = true;
  }
}

// Only raises a flag; the window stays up until its owner acts on it.
void Toplevel::toplevelClose(void* data, xdg_toplevel*) { static_cast<Toplevel*>(data)->closeRequested_ = true; }
