#pragma once
// The calendar's report box: a second window of the program, drawn in the
// compiled-in font and served by the main thread's event loop like the
// calendar's own window. Nothing here waits: the loop hands the box the
// events of its window and learns from them when it is answered. Being a
// window of the program's own connection, it cannot outlive the process.
// Main thread only.
//
// The window is made for the first report and then only hidden and shown
// again, never destroyed while the program runs: the window library wakes its
// waiting event loop with a message sent, over a second connection, to the
// first window shown, and a window destroyed while such a message is on its
// way makes the X server report an error that ends the process.

#include <SDL.h>

#include <optional>

#include "console/message_box_request.h"
#include "console/report_dialog.h"

// What an event did to the box.
struct BoxOutcome {
  std::optional<MessageBoxAnswer> answer;
  bool stopRequested = false;  // Ctrl+Break or Alt+F4 in the box
};

class ReportBox {
 public:
  // The box belongs to this window, the calendar's.
  explicit ReportBox(SDL_Window* owner) : owner_(owner) {}
  ReportBox(const ReportBox&) = delete;
  ReportBox& operator=(const ReportBox&) = delete;
  ~ReportBox();

  // Opens the box over its owner, centred on it, modal for it and on top of
  // it, and gives it the keyboard. False when no window could be made for it.
  // The box is drawn at the whole scale that its owner's size allows, so
  // that its text is as large as the calendar's.
  bool open(const MessageBoxRequest& request);
  // The owner moved or changed size: an open box is scaled and centred again.
  void followOwner();
  // Hides the box; when it had the keyboard, gives the keyboard back to its
  // owner, which without a window manager nobody else does.
  void close();

  bool isOpen() const { return shown_; }
  // Whether the event belongs to the box's window, shown or not.
  bool owns(const SDL_Event& event) const;
  BoxOutcome handle(const SDL_Event& event);
  MessageBoxAnswer refusal() const { return dialog_.refusal(); }

 private:
  bool makeWindow();
  // Sizes the box for the owner's scale and centres it over the owner.
  void place();
  BoxOutcome apply(const ReportStep& step);
  void paint();
  void present();

  SDL_Window* owner_;
  SDL_Window* window_ = nullptr;
  Uint32 windowId_ = 0;
  bool shown_ = false;
  int scale_ = 1;  // window pixels along each pixel of a glyph
  ReportDialog dialog_;
  bool focusPending_ = false;  // the box has not yet been given the keyboard
};
