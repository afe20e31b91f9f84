// SPDX-License-Identifier: MIT
#pragma once
// Copy and paste through the desktop's clipboard (on X11 the CLIPBOARD
// selection). The keys ask for them from inside SDL's event filter, where the
// clipboard must not be touched: reading it pumps events, and the filter
// would run inside itself. The event loop serves them once it has taken the
// pending events.
//
// On X11 a paste is read without waiting for the clipboard's owner (see
// window/x11_clipboard_reader.h): the loop watches answerDescriptor() and
// wakes by giveUpTime() while it is out. Elsewhere the window library reads
// the clipboard, which may wait for its owner.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogue/calendar_session.h"
#include "screen/text_screen.h"
#include "window/window_command.h"
#include "window/x11_clipboard_reader.h"

class ClipboardCommands {
 public:
  ClipboardCommands(SDL_Window* window, CalendarSession& session) : session_(session), reader_(window) {}

  // Remembers a Copy or a Paste; other commands are not this class's.
  void request(WindowCommand command);

  // Outside the event filter. A copy takes `shown`, the screen as drawn,
  // before a paste asked for in the same round types anything. A paste hands
  // its keys to the session, which types them in as the calendar takes
  // them (see CalendarSession::pasteWaiting); on X11 that is when the owner's
  // text has come whole, in this or a later call. True when it did
  // something, which may have left events in SDL's queue.
  bool serve(const TextScreen& shown);

  // While a paste is being read on X11: the descriptor that the owner's
  // answers come on and the SDL tick at which the paste is given up;
  // -1 and nothing otherwise.
  int answerDescriptor() const { return reader_.descriptor(); }
  std::optional<std::uint64_t> giveUpTime() const { return reader_.deadline(); }

 private:
  void copy(const TextScreen& shown);
  void pasteFromLibrary();
  void paste(std::string_view text);

  CalendarSession& session_;
  X11ClipboardReader reader_;
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
};
