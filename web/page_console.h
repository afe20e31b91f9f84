// SPDX-License-Identifier: MIT
#pragma once
// The page's side of the calendar's host (host/calendar_host.h), apart from
// the browser: it takes a paste in piece by piece, runs a long paste in
// slices of time, composes the screen with the report box over it, and says
// what changed on the screen for the page's live region. The page's script
// calls in here from its event handlers and its one timer, lets the
// dialogue run on (update), and then paints what `shown()` holds and sets
// the timer to `nextWakeMilliseconds()`.
//
// Nothing here waits or polls: a question that waits costs nothing but the
// blink, which wakes the page once for each 500 ms phase.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/report_dialog.h"
#include "host/calendar_host.h"
#include "screen/text_screen.h"
#include "web/browser_keys.h"

// Longest run of a paste in one turn of the page's events: a long paste
// goes on in later turns, so the page stays responsive (a stop request, a
// click) while it types.
constexpr double PasteSliceMilliseconds = 20;
// The page hands a paste in piece by piece, and asks for the next piece
// while fewer keys than this wait: the module never holds a whole long
// paste, only a few pieces' worth of keys.
constexpr std::size_t PasteKeysWanted = 4096;

// What the page shows: the calendar's screen with the report box over it,
// and where the lit cursor stands (row and column from 1), if anywhere.
struct ShownScreen {
  TextScreen cells;
  int cursorRow = 0;  // 0: no cursor drawn
  int cursorColumn = 0;
};

class PageConsole {
 public:
  // `nowMilliseconds` tells the time that pauses and the blink are measured in.
  explicit PageConsole(std::function<double()> nowMilliseconds);

  // Runs the dialogue up to its first wait; update() then shows it.
  void start();

  // A keydown. While a box is up and unanswered, keys go to the box alone.
  // Returns whether the page takes the key (the browser must then not act
  // on it); once the calendar has ended, the page takes none.
  bool keyDown(const KeyOutcome& key, bool repeated);
  // Text committed by a soft keyboard or an input method, typed as its
  // keydowns would have typed it.
  void commitText(std::string_view utf8);
  // A piece of pasted text, typed in after what waits at the calendar's
  // pace; `continued` when it goes on from the previous piece of the same
  // paste (a CR LF may be split between them). The first piece of a paste
  // made while a box waits for its answer is dropped, as a paste into a
  // dialog that takes no text is, and false tells the page to drop the rest.
  bool paste(std::string_view utf8, bool continued);
  // Whether the page should hand in the next piece of a paste now.
  bool wantsPaste() const;
  // The box's button (from 0) was pressed, or got the browser's focus.
  void pressBoxButton(int index);
  void focusBoxButton(int index);
  // The page's timer fired: ends a pause whose end has come and turns the
  // blink at its due time.
  void timerFired();

  // Lets the dialogue run on with what came; a paste goes on for at most
  // PasteSliceMilliseconds.
  void update();
  // When the page's timer should fire next, in milliseconds from now: 0
  // while a paste waits to go on, -1 when nothing is due.
  int nextWakeMilliseconds() const;

  // The calendar's screen as clipboard text, what a copy gives.
  std::string copiedText() const;
  const ShownScreen& shown() const { return shown_; }
  bool ended() const { return hosted_.ended(); }
  int exitStatus() const { return hosted_.exitStatus(); }
  bool boxOpen() const { return hosted_.report() != nullptr; }
  // The box while one is up (boxOpen()), and its request's title and text.
  const ReportDialog& box() const { return *hosted_.box(); }
  const ReportRequest& boxRequest() const { return *hosted_.report(); }
  // What changed on the calendar's screen since this was last taken, as the
  // page's live region says it (web/screen_announcement.h); nothing while a
  // paste is still being typed, whose screens are said once it is in.
  std::optional<std::string> takeAnnouncement();

 private:
  bool boxWaits() const { return boxOpen() && !hosted_.reportAnswered(); }
  void compose();

  std::function<double()> now_;
  CalendarHost hosted_;
  std::uint64_t composedChanges_ = 0;  // the host's change count when last composed
  bool pasteEndedInCR_ = false;        // the last piece pasted ended with a CR
  TextScreen announced_;               // the calendar's screen when last announced
  bool announcementDue_ = false;
  ShownScreen shown_;
};
