// SPDX-License-Identifier: MIT
#include "wayland/wayland_seat.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

// Turns the seat's events into key presses and left clicks for a SeatListener. The capabilities
// event creates and drops the keyboard and pointer, whose callbacks find their WaylandSeat through
// the user data. Enter and leave record which surface has each device, while keymap and modifiers
// set the state that pressKey translates with. Repeats are not events: key only arms or ends them,
// and the loop has to call repeatKeys to deliver those that are due.
const wl_seat_listener WaylandSeat::SeatEvents{capabilities, seatName};
const wl_keyboard_listener WaylandSeat::KeyboardEvents{keymap, enter, leave, key, modifiers, repeatInfo};
const wl_pointer_listener WaylandSeat::PointerEvents{pointerEnter, pointerLeave, pointerMotion, pointerButton,
                                                     pointerAxis,  pointerFrame,  pointerAxisSource,
                                                     pointerAxisStop, pointerAxisDiscrete, nullptr};

WaylandSeat::WaylandSeat(WaylandDisplay& display, SeatListener& listener, const char* locale)
    : display_(display), listener_(listener), keys_(locale) {
  // Without a seat, seat_ stays null and no input event ever arrives.
  if (display_.seatName == 0) return;
  seat_ = static_cast<wl_seat*>(
      wl_registry_bind(display_.registry, display_.seatName, &wl_seat_interface, display_.seatVersion));
  // The listener keeps this object's address, so the object must stay in place while events are
  // dispatched.
  wl_seat_add_listener(seat_, &SeatEvents, this);
}

// A headless compositor's seat gets its keyboard only when a virtual one
// is made, and may lose it again: the keyboard is taken whenever it comes.
void WaylandSeat::capabilities(void* data, wl_seat* seat, uint32_t capabilities) {
  auto* self = static_cast<WaylandSeat*>(data);
  const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  if (hasKeyboard && self->keyboard_ == nullptr) {
    self->keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(self->keyboard_, &KeyboardEvents, self);
  } else if (!hasKeyboard && self->keyboard_ != nullptr) {
    // The release request tells the compositor too, but exists only from a certain version on;
    // below it only the client's proxy can be destroyed.
    if (self->display_.seatVersion >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
      wl_keyboard_release(self->keyboard_);
    } else {
      wl_keyboard_destroy(self->keyboard_);
    }
    self->keyboard_ = nullptr;
    // No key release can come from a keyboard that is gone, so a held key would repeat on.
    self->repeat_.stop();
  }
  const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (hasPointer && self->pointer_ == nullptr) {
    self->pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(self->pointer_, &PointerEvents, self);
  } else if (!hasPointer && self->pointer_ != nullptr) {
    if (self->display_.seatVersion >= WL_POINTER_RELEASE_SINCE_VERSION) {
      wl_pointer_release(self->pointer_);
    } else {
      wl_pointer_destroy(self->pointer_);
    }
    self->pointer_ = nullptr;
    // Buttons are reported only while a surface is set here.
    self->pointerSurface_ = nullptr;
  }
}

void WaylandSeat::keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  auto* self = static_cast<WaylandSeat*>(data);
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      // The view points into the mapping, which ends on the next line: setKeymap must be done with
      // the text when it returns.
      self->keys_.setKeymap(std::string_view(static_cast<const char*>(text), size));
      munmap(text, size);
    }
  }
  // The descriptor belongs to the receiver and is closed on every path, also for an unknown format
  // or a failed mapping; otherwise each keymap change would leak one.
  close(fd);
  // The held key's number may mean something else under the new keymap.
  self->repeat_.stop();
}

// The array of keys already down is ignored, so a key held while the focus arrives neither types
// nor repeats here.
void WaylandSeat::enter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  self->keyboardSurface_ = surface;
  self->repeat_.stop();
}

void WaylandSeat::leave(void* data, wl_keyboard*, uint32_t serial, wl_surface*) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  // From here on pressKey drops presses until the next enter.
  self->keyboardSurface_ = nullptr;
  self->repeat_.stop();
}

void WaylandSeat::key(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t key, uint32_t state) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) {
    // A release only ends a repeat; the listener hears of presses alone.
    self->repeat_.released(key);
    return;
  }
  // Armed before the press is handled, so the delay counts from the press and not from the end of
  // the listener's work.
  self->repeat_.pressed(key, self->keys_.repeats(key), KeyRepeat::Clock::now());
  self->pressKey(key, false);
}

void WaylandSeat::modifiers(void* data, wl_keyboard*, uint32_t serial, uint32_t depressed, uint32_t latched,
                            uint32_t locked, uint32_t group) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  // The compositor tells the modifier state as a whole; it applies to the presses and repeats
  // translated after this.
  self->keys_.setModifiers(depressed, latched, locked, group);
}

void WaylandSeat::repeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
  // The rate is in keys per second and the delay in milliseconds: 25 and 600 mean a repeat every
  // 40 ms after the first 600.
  static_cast<WaylandSeat*>(data)->repeat_.setRate(rate, delay);
}

void WaylandSeat::pressKey(std::uint32_t key, bool repeated) {
  // Returning before the translation also keeps an unfocused press out of a compose sequence.
  if (keyboardSurface_ == nullptr) return;
  const PressedKey press = keys_.press(key, text_);
  // A press that a compose sequence took types nothing yet.
  if (press.symbol == 0 && press.text.empty()) return;
  listener_.keyPressed(keyboardSurface_, press, repeated);
}

void WaylandSeat::repeatKeys() {
  // At most one repeat is taken per call. It is translated anew through pressKey, with the
  // modifiers as they are now.
  if (const std::optional<std::uint32_t> key = repeat_.take(KeyRepeat::Clock::now())) pressKey(*key, true);
}

void WaylandSeat::pointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                               wl_fixed_t y) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  self->pointerSurface_ = surface;
  // The position comes with the enter because a click may follow without any motion. Fixed-point
  // values have 8 fraction bits, and the conversion drops them: 2752 is 10.75 and becomes 10.
  self->pointerX_ = wl_fixed_to_int(x);
  self->pointerY_ = wl_fixed_to_int(y);
}

void WaylandSeat::pointerLeave(void* data, wl_pointer*, uint32_t serial, wl_surface*) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->serial_ = serial;
  self->pointerSurface_ = nullptr;
}

// Motion carries no serial, so the latest one stays. Button events carry no position, which is why
// it is kept here.
void WaylandSeat::pointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->pointerX_ = wl_fixed_to_int(x);
  self->pointerY_ = wl_fixed_to_int(y);
}

void WaylandSeat::pointerButton(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t button,
                                uint32_t state) {
  auto* self = static_cast<WaylandSeat*>(data);
  // Kept before the filter below, so other buttons also renew the serial.
  self->serial_ = serial;
  if (button != BTN_LEFT || self->pointerSurface_ == nullptr) return;
  self->listener_.leftButton(self->pointerSurface_, self->pointerX_, self->pointerY_,
                             state == WL_POINTER_BUTTON_STATE_PRESSED);
}
