#pragma once
// What the calendar needs of the platform: the window with its keyboard. The
// calendar keeps the text screen itself and publishes it whole; the console
// shows the latest published screen, collects keys and watches for a request
// to stop. This is the only thing a window backend implements.

#include "screen/key.h"
#include "screen/text_screen.h"

enum class MessageBoxButtons { YesNo, Ok };
enum class MessageBoxAnswer { Yes, No, Ok };

class Console {
 public:
  virtual ~Console() = default;

  // The oldest waiting key, without waiting; kind None when there is none.
  virtual Key takeKey() = 0;

  // Set when the user closed the window, pressed Ctrl+Break or Alt+F4, or the
  // process was asked to end.
  virtual bool stopRequested() = 0;

  // Shows this screen from now on. Called with a finished screen, and only
  // when it differs from the one published before.
  virtual void publishScreen(const TextScreen& screen) = 0;

  // The text cursor is shown only while an answer is typed.
  virtual void showTextCursor(bool shown) = 0;

  // A modal box owned by the window, without an icon; Yes is the default of
  // Yes/No. Returns the button pressed; closing the box counts as No, and so
  // does a stop requested while it is up, which also takes the box away.
  virtual MessageBoxAnswer showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) = 0;

  // Waits until a key is waiting or a stop is requested, and returns at once
  // when one already is. The calendar would look every `pollMilliseconds`
  // (10 at a question, 100 at the closing prompt); a console that hears of a
  // key or a stop the moment it comes returns then, and need not wake while
  // nothing comes, since a look that finds nothing changes nothing.
  virtual void waitForInput(int pollMilliseconds) = 0;

  // Sleeps this long; keys typed meanwhile wait in the buffer. A stop request
  // ends the sleep at once.
  virtual void sleepMilliseconds(int milliseconds) = 0;

  // Ends the process with this exit status; the window closes with it.
  [[noreturn]] virtual void exitProcess(int status) = 0;
};
