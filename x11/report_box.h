// SPDX-License-Identifier: MIT
#pragma once
// The calendar's report box: a window of its own beside the calendar's,
// drawn in the compiled-in font and served by the event loop. Nothing here
// waits: the loop hands the box the events of its window and learns from
// them when it is answered; the box stays up until the calendar, given the
// answer, has it taken down. What the events change is drawn once the loop
// has handed over all that came together: a burst of thousands of keys
// costs one frame, not one each.
//
// Each report is a window of its own, made when it opens and destroyed when
// it is taken down, as desktop toolkits do with their message boxes: the
// user sees the answered box go and the next one come, also when the next
// says the same, and a window manager never meets a window it has not
// finished withdrawing. Every box opens centred over the calendar's window.

#include <bitset>
#include <optional>

#include "dialogue/report_dialog.h"
#include "dialogue/report_request.h"
#include "host/calendar_host.h"
#include "x11/x11_display.h"
#include "x11/x11_drawing.h"
#include "x11/x11_input.h"

class ReportBox {
 public:
  // The box belongs to `owner`, the calendar's window; what it shows and
  // how it is answered is `host`'s report box.
  ReportBox(const X11Display& x, Window owner, X11Input& input, CalendarHost& host)
      : x_(x), owner_(owner), input_(input), host_(host) {}
  ReportBox(const ReportBox&) = delete;
  ReportBox& operator=(const ReportBox&) = delete;

  // Opens a box for `request` over the owner, whose inside is `ownerInside`:
  // centred on it, modal for it and on top of it, at the whole scale that
  // the owner's size allows, so that its text is as large as the calendar's,
  // as far as the usable area holds it;
  // it takes the keyboard once it can be seen. A box still up goes first.
  void open(const ReportRequest& request, const ScreenRect& ownerInside);
  // Takes the box down. When it had the keyboard, the keyboard goes back to
  // the owner while `ownerViewable`: without a window manager nobody else
  // gives it back.
  void close(bool ownerViewable);
  bool isOpen() const { return window_ != 0; }

  // Whether the event is for the box's window.
  bool owns(const XEvent& event) const { return window_ != 0 && event.xany.window == window_; }
  // Keys, clicks, a close request and what the server and the window
  // manager report of the box's window; the keys, clicks and close request
  // go to the host, for which after its answer a box answers nothing more
  // but a stop request still counts. Hidden by another client where no
  // window manager runs, the box shows itself again.
  void handle(XEvent& event);

  // The owner moved or changed size: the box is scaled and centred again.
  void followOwner(const ScreenRect& ownerInside);
  // The owner got the keyboard while a window manager runs: the box takes
  // it back, as a modal dialog does (restored, when it was minimised or
  // another client withdrew it).
  void ownerFocused(Time time);
  // Draws what the events handed over changed.
  void showChanges();

 private:
  // Sizes the box for the owner's scale and centres it over the owner.
  ScreenRect placeOver(const ScreenRect& ownerInside);
  void keyPressed(XKeyEvent& event);
  // Keys held down now, whose repeats must answer nothing.
  void takeHeldKeys(bool onlyThoseStillHeld);

  const X11Display& x_;
  Window owner_;
  X11Input& input_;
  CalendarHost& host_;
  Window window_ = 0;
  std::optional<X11Canvas> canvas_;
  const ReportDialog* dialog_ = nullptr;  // the host's, while the box is open
  std::uint64_t paintedChanges_ = 0;      // the host's change count when last painted
  int scale_ = 1;                         // window pixels along each pixel of a glyph
  bool viewable_ = false;
  bool hasKeyboard_ = false;
  bool focusPending_ = false;  // to take the keyboard at the next expose
  bool paintDue_ = false;
  bool repeatsDetectable_ = false;
  std::bitset<256> held_;  // key codes down: a press of one is its repeat
};
