#pragma once
// Copy and paste through the desktop's clipboard (on X11 the CLIPBOARD
// selection). The keys ask for them from inside SDL's event filter, where the
// clipboard must not be touched: reading it pumps events, and the filter
// would run inside itself. The event loop serves them once it has taken the
// pending events.

#include "dialogue/calendar_session.h"
#include "screen/text_screen.h"
#include "window/window_command.h"

class ClipboardCommands {
 public:
  explicit ClipboardCommands(CalendarSession& session) : session_(session) {}

  // Remembers a Copy or a Paste; other commands are not this class's.
  void request(WindowCommand command);

  // Outside the event filter. A copy takes `shown`, the screen as drawn,
  // before a paste asked for in the same round types anything. A paste hands
  // its keys to the session, which types them in as the calendar takes
  // them (see CalendarSession::pasteWaiting). True when it did something,
  // which may have left events in SDL's queue.
  bool serve(const TextScreen& shown);

 private:
  void copy(const TextScreen& shown);
  void paste();

  CalendarSession& session_;
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
};
