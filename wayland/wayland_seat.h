// SPDX-License-Identifier: MIT
#pragma once
// The seat's keyboard and pointer. Keys come through xkbcommon
// (wayland/xkb_keys.h) from the keymap the compositor sends, which may
// change at any time, and repeat as the compositor announces
// (wayland/key_repeat.h): the loop asks for the repeats when they are due.
// What the keyboard and the pointer do goes to a SeatListener, with the
// surface it was done on. The latest serial of an input event is kept for
// the requests that need one (the clipboard's).

#include <wayland-client.h>

#include <cstdint>
#include <optional>
#include <string>

#include "keysyms/key_translation.h"
#include "wayland/key_repeat.h"
#include "wayland/wayland_display.h"
#include "wayland/xkb_keys.h"

class SeatListener {
 public:
  virtual ~SeatListener() = default;
  // A press, or a repeat of a key held, on the surface with the keyboard.
  virtual void keyPressed(wl_surface* surface, const PressedKey& press, bool repeated) = 0;
  // The left button went down or up at (x, y), logical pixels of the surface.
  virtual void leftButton(wl_surface* surface, int x, int y, bool pressed) = 0;
};

class WaylandSeat {
 public:
  // `locale` names the compose table.
  WaylandSeat(WaylandDisplay& display, SeatListener& listener, const char* locale);
  WaylandSeat(const WaylandSeat&) = delete;
  WaylandSeat& operator=(const WaylandSeat&) = delete;

  // The next repeat of a key held, and taking it when due.
  std::optional<KeyRepeat::Clock::time_point> nextRepeat() const { return repeat_.nextDue(); }
  void repeatKeys();

  std::uint32_t lastSerial() const { return serial_; }
  wl_seat* seat() const { return seat_; }

 private:
  static const wl_seat_listener SeatEvents;
  static const wl_keyboard_listener KeyboardEvents;
  static const wl_pointer_listener PointerEvents;

  static void capabilities(void* data, wl_seat* seat, uint32_t capabilities);
  static void seatName(void*, wl_seat*, const char*) {}
  static void keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size);
  static void enter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array* keys);
  static void leave(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface);
  static void key(void* data, wl_keyboard*, uint32_t serial, uint32_t time, uint32_t key, uint32_t state);
  static void modifiers(void* data, wl_keyboard*, uint32_t serial, uint32_t depressed, uint32_t latched,
                        uint32_t locked, uint32_t group);
  static void repeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay);
  static void pointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  static void pointerLeave(void* data, wl_pointer*, uint32_t serial, wl_surface* surface);
  static void pointerMotion(void* data, wl_pointer*, uint32_t time, wl_fixed_t x, wl_fixed_t y);
  static void pointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t time, uint32_t button, uint32_t state);
  static void pointerAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
  static void pointerFrame(void*, wl_pointer*) {}
  static void pointerAxisSource(void*, wl_pointer*, uint32_t) {}
  static void pointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
  static void pointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}

  void pressKey(std::uint32_t key, bool repeated);

  WaylandDisplay& display_;
  SeatListener& listener_;
  XkbKeys keys_;
  KeyRepeat repeat_;
  wl_seat* seat_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_surface* keyboardSurface_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;
  int pointerX_ = 0;
  int pointerY_ = 0;
  std::uint32_t serial_ = 0;
  std::string text_;  // a press's text, while it is used
};
