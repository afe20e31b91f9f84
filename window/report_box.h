// SPDX-License-Identifier: MIT
#pragma once
// The calendar's report box: a second window of the program, drawn in the
// compiled-in font and served by the event loop like the calendar's own
// window. Nothing here waits: the loop hands the box the events of its
// window and learns from them when it is answered; the box stays up until
// the calendar, given the answer, has it taken down. What the events change
// is drawn once the loop has handed over all that came together: a burst of
// thousands of keys costs one frame, not one each. Being a window of the
// program's own connection, it cannot outlive the process.
//
// The window is made for the first report and then only hidden and shown
// again, never destroyed while the program runs: a later report costs no new
// window.

#include <SDL.h>

#include <optional>

#include "dialogue/report_dialog.h"
#include "dialogue/report_request.h"

// What an event did to the box.
struct BoxOutcome {
  std::optional<ReportAnswer> answer;  // given once for each time the box is opened
  bool stopRequested = false;          // Ctrl+Break or Alt+F4 in the box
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
  bool open(const ReportRequest& request);
  // The owner moved or changed size: an open box is scaled and centred again.
  void followOwner();
  // Draws and shows what the events handed over since the last call changed.
  void showChanges();
  // The owner got the keyboard (clicked, or focused by any other means):
  // while the box is up and a window manager runs, the box takes it back,
  // as a modal dialog does. Without a window manager it is left alone.
  void ownerFocused();
  // The box answers nothing more; it is taken down by hideIfClosed, unless
  // it is opened again before.
  void close();
  // Hides a box closed since the last call; when it had the keyboard, gives
  // the keyboard back to its owner, which without a window manager nobody
  // else does. Called once the calendar has run on after an answer.
  void hideIfClosed();

  bool isOpen() const { return shown_; }
  // The box's window; null before the first report.
  SDL_Window* window() const { return window_; }
  // Whether the event belongs to the box's window, shown or not.
  bool owns(const SDL_Event& event) const;
  // Once the box has given its answer, further keys, clicks and a close
  // request of its window answer nothing until it is opened again; a stop
  // request is still reported.
  BoxOutcome handle(const SDL_Event& event);
  ReportAnswer refusal() const { return dialog_.refusal(); }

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
  int scale_ = 1;          // window pixels along each pixel of a glyph
  ReportDialog dialog_;
  bool focusPending_ = false;  // the box has not yet been given the keyboard
  bool paintDue_ = false;      // the surface must be painted anew
  bool presentDue_ = false;    // the surface must be shown
  bool hidePending_ = false;   // closed, but still on the screen
};
