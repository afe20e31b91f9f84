#pragma once
// The main thread's loop: it sleeps until the window system or the calendar
// has something for it, draws what the calendar published, only when that
// changed, and serves the report box beside the calendar's window without
// ever waiting for it. Keyboard events of the calendar's window never reach
// it: KeyboardEvents takes them as SDL makes them.

#include <SDL.h>

#include "console/threaded_console.h"
#include "screen/text_screen.h"
#include "window/clipboard_commands.h"
#include "window/key_translation.h"
#include "window/main_thread_wake.h"
#include "window/report_box.h"
#include "window/screen_painter.h"
#include "window/window_sizing.h"

class EventLoop {
 public:
  // `wake` is how the calendar thread tells it that it has published
  // something or needs the main thread; `sizing` holds the window commands
  // that the keyboard gave.
  EventLoop(SDL_Window* window, ScreenPainter& painter, ThreadedConsole& console, MainThreadWake& wake,
            WindowSizing& sizing);

  // Shows the window with a blank screen.
  void show();
  // Serves the window until the calendar ends the process.
  [[noreturn]] void run();
  // A key combination that the window answers itself, from KeyboardEvents.
  void command(WindowCommand command);

 private:
  void handle(const SDL_Event& event);
  void takeConsoleWork();
  void requestStop();
  void answerBox(MessageBoxAnswer answer);
  void blinkIfDue();
  [[noreturn]] void exitProcess(int status);

  SDL_Window* window_;
  ScreenPainter& painter_;
  ThreadedConsole& console_;
  MainThreadWake& wake_;
  WindowSizing& sizing_;
  ReportBox box_;
  ClipboardCommands clipboard_;
  bool stopRequested_ = false;  // after a stop request no further box is shown

  TextScreen screen_;         // the screen as last taken from the calendar
  bool cursorShown_ = false;  // the calendar wants the cursor
  bool cursorLit_ = false;    // the blink phase: the underline is drawn
  Uint64 nextBlink_ = 0;      // SDL tick of the next blink toggle
};
