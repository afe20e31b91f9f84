// SPDX-License-Identifier: MIT
#pragma once
// libdecor, the library that draws a toplevel's decorations in the client
// where the compositor draws none (it offers no xdg-decoration: GNOME's),
// loaded with dlopen only then: on a compositor that decorates its windows
// itself, the program loads no toolkit. Only its header's types are
// compiled in; its calls are looked up when it is loaded. Where it is not
// installed, or cannot start, windows go without decorations.

#include <libdecor.h>

struct LibdecorCalls {
  decltype(&libdecor_new) newContext;
  decltype(&libdecor_decorate) decorate;
  decltype(&libdecor_frame_unref) unref;
  decltype(&libdecor_frame_set_title) setTitle;
  decltype(&libdecor_frame_set_app_id) setAppId;
  decltype(&libdecor_frame_set_parent) setParent;
  decltype(&libdecor_frame_set_min_content_size) setMinimumSize;
  decltype(&libdecor_frame_set_max_content_size) setMaximumSize;
  decltype(&libdecor_frame_set_fullscreen) setFullscreen;
  decltype(&libdecor_frame_unset_fullscreen) unsetFullscreen;
  decltype(&libdecor_frame_map) map;
  decltype(&libdecor_frame_commit) commit;
  decltype(&libdecor_state_new) newState;
  decltype(&libdecor_state_free) freeState;
  decltype(&libdecor_configuration_get_content_size) contentSize;
  decltype(&libdecor_configuration_get_window_state) windowState;
};

struct Libdecor {
  LibdecorCalls calls;
  libdecor* context = nullptr;
};

// The library with its context on `display`, loaded at the first call and
// kept for the process; null where it cannot be had (then every later call
// is null too, and nothing is tried again).
Libdecor* loadLibdecor(wl_display* display);
