// SPDX-License-Identifier: MIT
#include "wayland/clipboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>

#include "screen/clipboard_text.h"
#include "wayland/text_types.h"

WaylandClipboard::WaylandClipboard(WaylandDisplay& display, wl_seat* seat, CalendarHost& host)
    : display_(display), host_(host) {
  if (seat == nullptr || display.dataDevices == nullptr) return;
  device_ = wl_data_device_manager_get_data_device(display.dataDevices, seat);
  static const wl_data_device_listener listener{dataOffer, enter, leave, motion, drop, selection};
  wl_data_device_add_listener(device_, &listener, this);
}

void WaylandClipboard::dataOffer(void* data, wl_data_device*, wl_data_offer* offer) {
  auto* self = static_cast<WaylandClipboard*>(data);
  self->offers_.push_back(Offer{offer, {}});
  static const wl_data_offer_listener listener{offered, sourceActions, action};
  wl_data_offer_add_listener(offer, &listener, self);
}

void WaylandClipboard::offered(void* data, wl_data_offer* offer, const char* type) {
  auto* self = static_cast<WaylandClipboard*>(data);
  for (Offer& each : self->offers_) {
    if (each.offer == offer) each.types.emplace_back(type);
  }
}

// A drag over the window: the program takes no drop, and lets its offer go.
void WaylandClipboard::enter(void* data, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                             wl_data_offer* offer) {
  if (offer != nullptr) static_cast<WaylandClipboard*>(data)->forget(offer);
}

void WaylandClipboard::leave(void*, wl_data_device*) {}

void WaylandClipboard::selection(void* data, wl_data_device*, wl_data_offer* offer) {
  auto* self = static_cast<WaylandClipboard*>(data);
  if (self->selection_ != nullptr && self->selection_ != offer) self->forget(self->selection_);
  self->selection_ = offer;
}

void WaylandClipboard::forget(wl_data_offer* offer) {
  const auto found = std::find_if(offers_.begin(), offers_.end(), [offer](const Offer& each) { return each.offer == offer; });
  if (found != offers_.end()) offers_.erase(found);
  wl_data_offer_destroy(offer);
}

void WaylandClipboard::request(WindowCommand command, std::uint32_t serial) {
  if (command == WindowCommand::Copy) {
    copyRequested_ = true;
    serial_ = serial;
  }
  if (command == WindowCommand::Paste) pasteRequested_ = true;
}

void WaylandClipboard::serve(const TextScreen& shown) {
  if (std::exchange(copyRequested_, false) && device_ != nullptr) {
    // Without the memory for the text the clipboard keeps what it had.
    try {
      copied_ = clipboardTextOfScreen(shown);
      if (source_ != nullptr) wl_data_source_destroy(source_);
      source_ = wl_data_device_manager_create_data_source(display_.dataDevices);
      static const wl_data_source_listener listener{target, send, cancelled, dropPerformed, dragFinished, sourceAction};
      wl_data_source_add_listener(source_, &listener, this);
      for (const std::string_view type : TextTypes) wl_data_source_offer(source_, std::string(type).c_str());
      wl_data_device_set_selection(device_, source_, serial_);
    } catch (const std::bad_alloc&) {
    }
  }
  if (std::exchange(pasteRequested_, false)) startPaste();
  if (reading_ >= 0) readPaste();
}

// Written without waiting for the client to read: the screen's text is a
// few kilobytes at most, which a pipe takes whole. A client that closed its
// end gets nothing (the write fails; SIGPIPE is ignored by the program).
void WaylandClipboard::send(void* data, wl_data_source*, const char*, int32_t fd) {
  const std::string& text = static_cast<WaylandClipboard*>(data)->copied_;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(fd, text.data() + written, text.size() - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  close(fd);
}

// Another client owns the selection now.
void WaylandClipboard::cancelled(void* data, wl_data_source* source) {
  auto* self = static_cast<WaylandClipboard*>(data);
  wl_data_source_destroy(source);
  if (self->source_ == source) self->source_ = nullptr;
}

void WaylandClipboard::startPaste() {
  stopReading();
  if (source_ != nullptr) {
    // The program's own copy: typed from what it offers.
    host_.paste(keysOfClipboardText(copied_));
    return;
  }
  if (selection_ == nullptr) return;
  const auto offer = std::find_if(offers_.begin(), offers_.end(), [this](const Offer& each) { return each.offer == selection_; });
  if (offer == offers_.end()) return;
  const std::string_view type = pastedTextType(offer->types);
  if (type.empty()) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wl_data_offer_receive(selection_, std::string(type).c_str(), ends[1]);
  // The request carries a copy of the descriptor, made as it is sent.
  wl_display_flush(display_.display);
  close(ends[1]);
  reading_ = ends[0];
  pasted_.clear();
  lastBytes_ = Clock::now();
}

void WaylandClipboard::readPaste() {
  std::array<char, 65536> bytes;
  for (;;) {
    const ssize_t count = read(reading_, bytes.data(), bytes.size());
    if (count > 0) {
      try {
        pasted_.append(bytes.data(), static_cast<std::size_t>(count));
      } catch (const std::bad_alloc&) {
        // Nothing of a paste too large for memory is typed.
        stopReading();
        return;
      }
      lastBytes_ = Clock::now();
      continue;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) break;
    // The owner closed its end: the text is whole.
    std::string text = std::move(pasted_);
    stopReading();
    try {
      host_.paste(keysOfClipboardText(text));
    } catch (const std::bad_alloc&) {
    }
    return;
  }
  if (Clock::now() - lastBytes_ >= PasteSilence) stopReading();
}

void WaylandClipboard::stopReading() {
  if (reading_ >= 0) close(reading_);
  reading_ = -1;
  pasted_.clear();
}

std::optional<WaylandClipboard::Clock::time_point> WaylandClipboard::giveUpTime() const {
  if (reading_ < 0) return std::nullopt;
  return lastBytes_ + PasteSilence;
}
