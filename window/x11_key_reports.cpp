#include "window/x11_key_reports.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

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
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return false;
  // SDL then counts every press of a key it saw go down as an auto-repeat;
  // nothing here looks at that.
  XSelectInput(display, info.info.x11.window, attributes.your_event_mask & ~KeyReleaseMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  display_ = display;
  window_ = info.info.x11.window;
  // Now rather than at the first key, which would wait for the server twice.
  findModifierMasks();
  return true;
}

std::optional<HeldModifiers> X11KeyReports::keyPress(const SDL_SysWMmsg& message) {
  if (display_ == nullptr || message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  if (event.type == MappingNotify) masksKnown_ = false;
  if (event.type != KeyPress || event.xkey.window != window_) return std::nullopt;
  if (!masksKnown_) findModifierMasks();
  const unsigned int state = event.xkey.state;
  HeldModifiers held;
  held.shift = (state & ShiftMask) != 0;
  held.ctrl = (state & ControlMask) != 0;
  held.alt = (state & altMask_) != 0;
  held.numLock = (state & numLockMask_) != 0;
  return held;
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
