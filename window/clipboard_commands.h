#pragma once
// Copy and paste through the desktop's clipboard (on X11 the CLIPBOARD
// selection). The keys ask for them from inside SDL's event filter, where the
// clipboard must not be touched: reading it pumps events, and the filter
// would run inside itself. The event loop serves them once it has taken the
// pending events.

#include "console/threaded_console.h"
#include "screen/text_screen.h"
#include "window/key_translation.h"

class ClipboardCommands {
 public:
  explicit ClipboardCommands(ThreadedConsole& console) : console_(console) {}

  // Remembers a Copy or a Paste; other commands are not this class's.
  void request(WindowCommand command);

  // Main thread, outside the event filter. A copy takes `shown`, the screen
  // as drawn, before a paste asked for in the same round types anything.
  // True when it did something, which may have left events in SDL's queue.
  bool serve(const TextScreen& shown);

 private:
  void copy(const TextScreen& shown);
  void paste();

  ThreadedConsole& console_;
  bool copyRequested_ = false;
  bool pasteRequested_ = false;
};
