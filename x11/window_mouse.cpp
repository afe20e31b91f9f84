// SPDX-License-Identifier: MIT
#include "x11/window_mouse.h"

#include <optional>
#include <string>
#include <utility>

// Turns button and motion events into a cell selection and into PRIMARY copies and pastes; shown()
// then lays that same selection over the screen to paint.
bool WindowMouse::handle(const XEvent& event, const TextScreen& screen, const ScreenPlacement& placement,
                         bool reportUp) {
  if (reportUp) return false;
  switch (event.type) {
    case ButtonPress:
      // The middle button acts on its release, so its press ends here.
      if (event.xbutton.button != Button1) return false;
      return selection_.press(screen, cellAtPixel(placement, event.xbutton.x, event.xbutton.y),
                              static_cast<std::uint32_t>(event.xbutton.time));
    case MotionNotify:
      return selection_.drag(screen, cellAtPixel(placement, event.xmotion.x, event.xmotion.y));
    case ButtonRelease:
      if (event.xbutton.button == Button2) {
        clipboard_.requestPrimaryPaste();
      } else if (event.xbutton.button == Button1) {
        if (std::optional<std::string> text = selection_.release(screen))
          clipboard_.ownPrimary(std::move(*text), event.xbutton.time);
      }
      return false;
    default:
      return false;
  }
}

// The result refers to `screen` itself or to a member that a later call may overwrite, so it
// should not be kept across calls.
const TextScreen& WindowMouse::shown(const TextScreen& screen) {
  // Comes first because the emptiness test and the highlight below both read the selection.
  selection_.follow(screen);
  if (selection_.selection().empty()) return screen;
  shown_ = withSelectionShown(screen, selection_.selection());
  return shown_;
}
