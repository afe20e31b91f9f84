// SPDX-License-Identifier: MIT
#pragma once
// Copy and paste through the seat's selection (wl_data_device). A copy
// (Ctrl+Insert, Ctrl+Shift+C) offers the screen's text under every name of
// UTF-8 text (wayland/text_types.h), written to each client that asks
// without waiting for it to read. A paste (Shift+Insert, Ctrl+Shift+V) asks
// the selection's owner for its text under the best of those names it
// offers, through a pipe that the loop watches beside the connection
// (descriptor()), reads what has come whenever it is readable, and types
// the whole text in, at the calendar's pace, once the owner closes the
// pipe: any size, in pieces as they come. An owner that writes nothing or
// never closes the pipe ends nothing: the paste is given up after
// PasteSilence without a byte (giveUpTime()), or when another paste is
// asked for.

#include <wayland-client.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/calendar_host.h"
#include "host/window_command.h"
#include "screen/text_screen.h"
#include "wayland/wayland_display.h"

// As long as the X11 window waits for a silent owner: an owner that answers
// at all does so in milliseconds, and a user who sees nothing come can soon
// ask again. Counted from the owner's last bytes, so that a large text that
// keeps coming is never cut off.
constexpr std::chrono::milliseconds PasteSilence{3000};

class WaylandClipboard {
 public:
  using Clock = std::chrono::steady_clock;

  // On `seat` (null: no seat, nothing to copy or paste); `host` types the
  // pasted keys.
  WaylandClipboard(WaylandDisplay& display, wl_seat* seat, CalendarHost& host);
  WaylandClipboard(const WaylandClipboard&) = delete;
  WaylandClipboard& operator=(const WaylandClipboard&) = delete;

  // Remembers a Copy or a Paste given by the key with this serial; other
  // commands are not the clipboard's.
  void request(WindowCommand command, std::uint32_t serial);
  // Copies `shown`, the screen as drawn, then starts the paste asked for;
  // reads what the owner sent, types a text that came whole, and gives up on
  // a silent owner.
  void serve(const TextScreen& shown);

  // The paste's pipe while a paste is read, else -1; when to give it up.
  int descriptor() const { return reading_; }
  std::optional<Clock::time_point> giveUpTime() const;

 private:
  struct Offer {
    wl_data_offer* offer = nullptr;
    std::vector<std::string> types;
  };
  static void dataOffer(void* data, wl_data_device*, wl_data_offer* offer);
  static void enter(void*, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer* offer);
  static void leave(void* data, wl_data_device*);
  static void motion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
  static void drop(void*, wl_data_device*) {}
  static void selection(void* data, wl_data_device*, wl_data_offer* offer);
  static void offered(void* data, wl_data_offer* offer, const char* type);
  static void sourceActions(void*, wl_data_offer*, uint32_t) {}
  static void action(void*, wl_data_offer*, uint32_t) {}
  static void target(void*, wl_data_source*, const char*) {}
  static void send(void* data, wl_data_source*, const char* type, int32_t fd);
  static void dropPerformed(void*, wl_data_source*) {}
  static void dragFinished(void*, wl_data_source*) {}
  static void sourceAction(void*, wl_data_source*, uint32_t) {}
  static void cancelled(void* data, wl_data_source* source);

  void forget(wl_data_offer* offer);
  void startPaste();
  void readPaste();
  void stopReading();

  WaylandDisplay& display_;
  CalendarHost& host_;
  wl_data_device* device_ = nullptr;
  std::vector<Offer> offers_;              // those announced and not yet let go
  wl_data_offer* selection_ = nullptr;     // the seat's selection, when another client owns it
  wl_data_source* source_ = nullptr;       // the program's own copy
  std::string copied_;                     // what it offers
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
  std::uint32_t serial_ = 0;
  int reading_ = -1;
  std::string pasted_;
  Clock::time_point lastBytes_{};
};
