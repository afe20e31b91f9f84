// SPDX-License-Identifier: MIT
#include "web/page_console.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "screen/clipboard_text.h"
#include "web/screen_announcement.h"

namespace {

using Clock = CalendarHost::Clock;

// The page's milliseconds as the console's clock.
Clock::time_point timeAt(double milliseconds) {
  // The cast drops any fraction smaller than the clock's tick.
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds)));
}

}  // namespace

// After the run the last screen stays as it was, drawn without the cursor.
PageConsole::PageConsole(std::function<double()> nowMilliseconds)
    : now_(std::move(nowMilliseconds)),
      hosted_([this](int) { compose(); }, [this] { return timeAt(now_()); },
              FaceLook{.cursorBlinks = true, .boxOverScreen = true}) {}

void PageConsole::start() { hosted_.start(); }

// Nothing is composed here; what the key changes is shown by the next update().
bool PageConsole::keyDown(const KeyOutcome& key, bool repeated) {
  if (ended()) return false;
  hosted_.press(key, repeated);
  return key.taken;
}

void PageConsole::commitText(std::string_view utf8) {
  for (const KeyOutcome& key : translateCommittedText(utf8)) keyDown(key, false);
}

bool PageConsole::paste(std::string_view utf8, bool continued) {
  // Only a paste's first piece is refused for a waiting box; a box that opens midway does not cut
  // off the rest.
  if (ended() || (!continued && boxWaits())) return false;
  // Pieces "a\r" and "\nb" give one line break: the second is cut to "b". A new paste ignores the
  // flag, so its leading LF counts.
  if (continued && pasteEndedInCR_ && utf8.starts_with('\n')) utf8.remove_prefix(1);
  pasteEndedInCR_ = utf8.ends_with('\r');
  const std::vector<Key> keys = keysOfClipboardText(utf8);
  hosted_.paste(keys);
  return true;
}

bool PageConsole::wantsPaste() const { return !ended() && hosted_.pastedKeysLeft() < PasteKeysWanted; }

void PageConsole::pressBoxButton(int index) {
  if (!ended()) hosted_.pressBoxButton(index);
}

void PageConsole::focusBoxButton(int index) {
  if (!ended()) hosted_.focusBoxButton(index);
}

void PageConsole::timerFired() {
  hosted_.passTime();
  if (hosted_.changeCount() != composedChanges_) compose();
}

// The dialogue is resumed once even without a paste, as keys and ended pauses need it; further
// turns are only for a waiting paste, until the slice is used up.
void PageConsole::update() {
  if (ended()) return;
  const double sliceEnd = now_() + PasteSliceMilliseconds;
  hosted_.resume();
  while (!ended() && hosted_.pasteWaiting() && now_() < sliceEnd) hosted_.resume();
  // While pasted keys are left the announcement is put off, and the comparison with announced_
  // finds the whole change later.
  if (hosted_.screen() != announced_ && hosted_.pastedKeysLeft() == 0) announcementDue_ = true;
  if (hosted_.changeCount() != composedChanges_) compose();
}

int PageConsole::nextWakeMilliseconds() const {
  if (ended()) return -1;
  if (hosted_.pasteWaiting()) return 0;
  const std::optional<Clock::time_point> due = hosted_.nextDeadline();
  if (!due) return -1;
  const double left = std::chrono::duration<double, std::milli>(*due - timeAt(now_())).count();
  // Rounded up so that the timer does not fire before the deadline: 0.3 ms left gives 1. A
  // deadline already past gives 0, since a negative number would mean that nothing is due.
  return static_cast<int>(std::max(0.0, std::ceil(left)));
}

std::optional<std::string> PageConsole::takeAnnouncement() {
  if (!announcementDue_) return std::nullopt;
  announcementDue_ = false;
  // The text must be made before announced_ is overwritten, as it is the difference between the
  // two screens.
  std::string announcement = announcementOf(announced_, hosted_.screen());
  announced_ = hosted_.screen();
  return announcement;
}

std::string PageConsole::copiedText() const { return clipboardTextOfScreen(hosted_.screen()); }

// Draws the box into a copy of the cells, so copiedText() and the announcements, which read the
// host's screen, do not contain it.
void PageConsole::compose() {
  composedChanges_ = hosted_.changeCount();
  const TextScreen& screen = hosted_.screen();
  shown_.cells = screen;
  // Cleared first, so no cursor is drawn under a box, in the blink's dark phase, after the end or
  // off the screen.
  shown_.cursorRow = shown_.cursorColumn = 0;
  if (boxOpen()) {
    drawReportBox(shown_.cells, box());
  } else if (hosted_.cursorLit() && !ended() && cursorIsOnScreen(screen)) {
    shown_.cursorRow = screen.cursorRow;
    shown_.cursorColumn = screen.cursorColumn;
  }
}
