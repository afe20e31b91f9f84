// SPDX-License-Identifier: MIT
#include "wayland/libdecor_loader.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

// The soname of libdecor 0.x, as Debian's libdecor-0-0 installs it.
constexpr const char* LibraryName = "libdecor-0.so.0";

// A fault of the library's own, such as a compositor without what it
// needs: said once; the window goes on without decorations.
void reportError(libdecor*, libdecor_error, const char* message) {
  std::fprintf(stderr, "perpetual-calendar: decorations: %s\n", message);
}

// Static because the library keeps the pointer given to libdecor_new for as long as the context
// lives. Only the error callback is set; the null entries are the interface's reserved slots.
libdecor_interface Interface{reportError, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr,     nullptr, nullptr, nullptr, nullptr};

// Call is deduced from the table's field, so the looked-up address gets the signature that the
// library's header declares.
template <typename Call>
bool find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

Libdecor* load(wl_display* display) {
  // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
  // instead of a later call. RTLD_LOCAL keeps its symbols from resolving those of libraries loaded
  // later.
  void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static Libdecor loaded;
  LibdecorCalls& c = loaded.calls;
  const bool found =
      find(library, "libdecor_new", c.newContext) && find(library, "libdecor_decorate", c.decorate) &&
      find(library, "libdecor_frame_unref", c.unref) && find(library, "libdecor_frame_set_title", c.setTitle) &&
      find(library, "libdecor_frame_set_app_id", c.setAppId) &&
      find(library, "libdecor_frame_set_parent", c.setParent) &&
      find(library, "libdecor_frame_set_min_content_size", c.setMinimumSize) &&
      find(library, "libdecor_frame_set_max_content_size", c.setMaximumSize) &&
      find(library, "libdecor_frame_set_fullscreen", c.setFullscreen) &&
      find(library, "libdecor_frame_unset_fullscreen", c.unsetFullscreen) &&
      find(library, "libdecor_frame_map", c.map) && find(library, "libdecor_frame_commit", c.commit) &&
      find(library, "libdecor_state_new", c.newState) && find(library, "libdecor_state_free", c.freeState) &&
      find(library, "libdecor_configuration_get_content_size", c.contentSize) &&
      find(library, "libdecor_configuration_get_window_state", c.windowState);
  // One missing name rejects the whole table, so callers can use each entry without a null check.
  if (!found) return nullptr;
  loaded.context = c.newContext(display, &Interface);
  return loaded.context != nullptr ? &loaded : nullptr;
}

}  // namespace

Libdecor* loadLibdecor(wl_display* display) {
  // The static is initialized once, even with concurrent first calls. The context belongs to the
  // display of that first call; a different display passed later is ignored.
  static Libdecor* const loaded = load(display);
  return loaded;
}
