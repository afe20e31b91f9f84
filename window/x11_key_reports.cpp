// SPDX-License-Identifier: MIT
#include "window/x11_key_reports.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "window/x11_window.h"

namespace {

Display* xDisplay(void* display) { return static_cast<Display*>(display); }

bool isAlt(KeySym symbol) {
  return symbol == XK_Alt_L || symbol == XK_Alt_R || symbol == XK_Meta_L || symbol == XK_Meta_R;
}

// Levels of a key looked at for the symbols that make a modifier Alt or
// NumLock: Alt_L shares its key with Meta_L one level up.
constexpr unsigned int LevelsLookedAt = 2;

}  // namespace

bool X11KeyReports::start(SDL_Window* window) {
  const std::optional<X11Window> x11 = x11WindowOf(window);
  if (!x11) return false;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return false;
  // SDL then counts every press of a key it saw go down as an auto-repeat;
  // nothing here looks at that.
  XSelectInput(x11->display, x11->window, attributes.your_event_mask & ~KeyReleaseMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  display_ = x11->display;
  window_ = x11->window;
  // Now rather than at the first key, which would wait for the server twice.
  findModifierMasks();
  return true;
}

std::optional<PressModifiers> X11KeyReports::keyPress(const SDL_SysWMmsg& message) {
  if (display_ == nullptr || message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  if (event.type == MappingNotify) masksKnown_ = false;
  if (event.type != KeyPress || event.xkey.window != window_) return std::nullopt;
  if (!masksKnown_) findModifierMasks();
  const unsigned int state = event.xkey.state;
  PressModifiers modifiers;
  modifiers.shift = (state & ShiftMask) != 0;
  modifiers.ctrl = (state & ControlMask) != 0;
  modifiers.alt = (state & altMask_) != 0;
  modifiers.numLock = (state & numLockMask_) != 0;
  return modifiers;
}

void X11KeyReports::findModifierMasks() {
  Display* display = xDisplay(display_);
  altMask_ = 0;
  numLockMask_ = 0;
  XModifierKeymap* map = XGetModifierMapping(display);
  if (map == nullptr) return;
  for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
    for (int i = 0; i < map->max_keypermod; ++i) {
      const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
      if (code == 0) continue;
      for (unsigned int level = 0; level < LevelsLookedAt; ++level) {
        const KeySym symbol = XkbKeycodeToKeysym(display, code, 0, level);
        if (isAlt(symbol)) altMask_ |= 1U << modifier;
        if (symbol == XK_Num_Lock) numLockMask_ |= 1U << modifier;
      }
    }
  }
  XFreeModifiermap(map);
  masksKnown_ = true;
}
