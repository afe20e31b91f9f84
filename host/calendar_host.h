// SPDX-License-Identifier: MIT
#pragma once
// The run of the calendar as every face sees it, apart from any platform:
// the dialogue, the screen and text cursor as the calendar last published
// them (one copy, the run's own, with a count of changes that a face
// compares with the count it last drew), the cursor's blink, the end of a
// pause, the report that is up (numbered, answered once) with its box's
// focus and keys, pastes, keys held while the screen cannot be seen, the
// stop, and the earliest time anything is due.
//
// A face's loop gives it what the user did through the input verbs (a key,
// a click or a button of the box, a paste, a stop, the time passing), lets
// the dialogue run on (resume), draws its view of what changed, and sleeps
// until nextDeadline(). How it draws (cells, pixels, a box window of its
// own) is the face's.
//
// Times come from `now`, the clock that the face's wait sleeps on, to the
// nanosecond: a deadline met by the wait is due when the loop wakes, never a
// moment later.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "dialogue/calendar_session.h"
#include "dialogue/console.h"
#include "dialogue/report_dialog.h"
#include "host/key_rule.h"
#include "screen/text_screen.h"

// Where the cursor blinks, it is lit and dark for this long each, as in most
// desktop text fields: a question that waits wakes the loop twice a second,
// and for nothing else.
constexpr std::chrono::milliseconds BlinkPhase{500};

// How a face shows the calendar, for the host's choices.
struct FaceLook {
  // The face draws the cursor itself and blinks it (a terminal shows its own).
  bool cursorBlinks = true;
  // The report box is drawn over the screen and takes the screen's keys (a
  // terminal, a page); a box in a window of its own takes only its own
  // (pressInBox), and the screen's keys go on to the calendar.
  bool boxOverScreen = true;
};

// What the run publishes, as the dialogue hands it over (dialogue/console.h):
// noted only, for the host to read. The host owns it and the run points at
// it; it points at nothing.
struct RunPublication final : Console {
  void publishScreen(const TextScreen&) override { ++screens; }
  void showTextCursor(bool shown) override;
  void startPause(int milliseconds) override;
  void showReport(const ReportRequest& request) override;
  void closeReport() override;
  void exitProcess(int status) override { exitStatus = status; }

  std::uint64_t screens = 0;  // screens published, and text cursor changes
  bool cursorShown = false;
  std::uint64_t pauses = 0;  // pauses started
  int pauseMilliseconds = 0;
  std::optional<ReportRequest> report;  // the last one shown
  bool reportOpen = false;
  std::uint64_t reports = 0;  // reports shown, also the number of the last
  ReportDialog box;           // the last report's box
  std::optional<int> exitStatus;
};

class CalendarHost {
 public:
  using Clock = std::chrono::steady_clock;

  // `exit` ends the process with this status (a face that cannot end its
  // process returns, and the dialogue never runs again); `now` tells the
  // time.
  CalendarHost(std::function<void(int)> exit, std::function<Clock::time_point()> now, FaceLook look);
  CalendarHost(const CalendarHost&) = delete;
  CalendarHost& operator=(const CalendarHost&) = delete;

  // Runs the dialogue up to its first wait.
  void start();

  // A key press as the key rule made it: a stop is taken at once, keys held
  // meanwhile wait (holdKeys); while a box over the screen is up and
  // unanswered its keys go to the box alone (a key held down answers
  // nothing with its repeats), else the typed keys go to the calendar, each
  // dropped when 15 wait. A command is the face's own.
  void press(const KeyOutcome& key, bool repeated);
  // A key press in a box's window of its own: a stop, or the box's key.
  void pressInBox(const KeyOutcome& key, bool repeated);
  // The box's buttons: the left mouse button pressed or released on a cell
  // of the box (row and column from 0), one of its buttons (from 0) pressed
  // or given the focus, the box closed without a button. None counts once
  // the box is answered.
  void mouseInBox(int column, int row, bool pressed);
  void pressBoxButton(int index);
  void focusBoxButton(int index);
  void closeBox();
  // Types these keys in at the calendar's pace (CalendarSession::paste);
  // into a screen that cannot be seen nothing is pasted.
  void paste(std::span<const Key> keys);
  std::size_t pastedKeysLeft() const { return session_.pastedKeysLeft(); }
  // While the screen cannot be seen (a terminal smaller than 80x25), keys
  // wait here instead of reaching the calendar or a box that nobody sees; at
  // most as many as the type-ahead buffer holds, later ones are dropped as a
  // key pressed while it is full. They go in, in order, once it can be seen.
  void holdKeys(bool held);
  // The window was closed, a stop key pressed or a stop signal came. A box
  // up goes when the dialogue sees the stop, at the next resume().
  void requestStop() { session_.requestStop(); }

  // Ends the pause and turns the cursor's blink when their time has come.
  void passTime();
  // Lets the dialogue run on with what was fed in; ends the process when the
  // calendar ended the run.
  void resume();
  // While pasted keys wait to go in, the loop runs again without sleeping.
  bool pasteWaiting() const { return session_.pasteWaiting(); }
  // When passTime has something to do next: the blink's next turn while the
  // cursor blinks, is shown and no report is up, the end of a pause;
  // nothing when neither is due.
  std::optional<Clock::time_point> nextDeadline() const;

  // The screen as the calendar last published it.
  const TextScreen& screen() const { return session_.run().publishedScreen; }
  // The calendar shows its text cursor (it waits for an answer).
  bool cursorShown() const { return published_.cursorShown; }
  // The cursor's underline is drawn now: shown by the calendar and lit.
  bool cursorLit() const { return published_.cursorShown && cursorLit_; }
  // Counts every change of the screen, the cursor's look, the report up and
  // its box's focus: a face draws when it differs from the count it drew.
  std::uint64_t changeCount() const { return changes_; }

  // The report up, if any, and its box; each report the calendar shows has
  // a number of its own, so that the next one is a new box even when its
  // text repeats.
  const ReportRequest* report() const { return published_.reportOpen ? &*published_.report : nullptr; }
  const ReportDialog* box() const { return published_.reportOpen ? &published_.box : nullptr; }
  std::uint64_t reportNumber() const { return published_.reports; }
  // The report up was answered: it waits only for the dialogue to take it down.
  bool reportAnswered() const { return reportAnswered_; }

  // The calendar ended the run, with this status.
  bool ended() const { return published_.exitStatus.has_value(); }
  int exitStatus() const { return published_.exitStatus.value_or(-1); }

 private:
  bool boxWaits() const { return published_.reportOpen && !reportAnswered_; }
  void answerBox(const ReportStep& step);
  void takeKey(const KeyOutcome& key, bool repeated);
  // Takes note of what the run published while it ran.
  void followRun();
  void restartBlink();

  std::function<void(int)> exit_;
  std::function<Clock::time_point()> now_;
  FaceLook look_;
  RunPublication published_;
  CalendarSession session_{published_};
  std::uint64_t changes_ = 0;
  std::uint64_t screensSeen_ = 0;
  std::uint64_t pausesSeen_ = 0;
  std::uint64_t reportsSeen_ = 0;
  bool reportWasOpen_ = false;
  bool reportAnswered_ = false;
  bool cursorLit_ = true;  // the blink's phase
  Clock::time_point nextBlink_{};
  std::optional<Clock::time_point> pauseEnd_;
  bool exited_ = false;
  bool holdingKeys_ = false;
  std::vector<KeyOutcome> heldKeys_;
};
