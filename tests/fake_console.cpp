// SPDX-License-Identifier: MIT
#include "fake_console.h"

#include "dialogue/calendar_run.h"
#include "dialogue/control_loop.h"

// Plays a scripted user against the calendar's dialogue without real time or a real screen. The
// scripting methods queue input and report answers and return the console, so that calls chain;
// runScripted then starts the dialogue, and serve meets one wait at a time and resumes it. Time is
// only a counter that waits and pauses advance, each such step taking one item off the script. A
// run ends by exception, which runScripted turns into a RunOutcome.
FakeConsole& FakeConsole::type(std::string_view keys) {
  for (const char c : keys) press(oneCodeKey(static_cast<unsigned char>(c)));
  return *this;
}

FakeConsole& FakeConsole::press(Key key) {
  script.push_back({{key}, false});
  return *this;
}

FakeConsole& FakeConsole::pressAfter(int milliseconds, Key key) {
  script.push_back({{key}, false, milliseconds});
  return *this;
}

// All keys go into one item and so arrive in a single step, where type spreads them over one step
// each.
FakeConsole& FakeConsole::burst(std::string_view keys) {
  ScriptItem item;
  for (const char c : keys) item.keys.push_back(oneCodeKey(static_cast<unsigned char>(c)));
  script.push_back(item);
  return *this;
}

// Each empty item uses up one step and delivers nothing.
FakeConsole& FakeConsole::idle(int sleeps) {
  for (int i = 0; i < sleeps; ++i) script.push_back({});
  return *this;
}

FakeConsole& FakeConsole::requestStop() {
  script.push_back({{}, true});
  return *this;
}

FakeConsole& FakeConsole::answer(ReportAnswer next) {
  answers.push_back(next);
  return *this;
}

std::vector<std::string> FakeConsole::shownLines() const {
  std::vector<std::string> lines;
  const std::string text = shownText();
  // The stride of ScreenColumns + 1 skips the one character that separates rows.
  for (std::size_t start = 0; start < text.size(); start += ScreenColumns + 1) {
    lines.push_back(text.substr(start, ScreenColumns));
  }
  return lines;
}

void FakeConsole::publishScreen(const TextScreen& screen) {
  shownScreen = screen;
  ++publishes;
}

void FakeConsole::showTextCursor(bool shownNow) { cursorShown = shownNow; }

void FakeConsole::startPause(int) {}

void FakeConsole::showReport(const ReportRequest& request) {
  boxes.push_back({request.title, request.text, request.buttons, shownText()});
  if (answers.empty()) {
    // An unscripted box: the test did not expect it. Closing it counts as No.
    reportAnswer = refusalOf(request.buttons);
    return;
  }
  reportAnswer = answers.front();
  answers.pop_front();
}

void FakeConsole::closeReport() {}

void FakeConsole::exitProcess(int status) { exitStatus = status; }

void FakeConsole::serve(CalendarRun& run) {
  // Checked before waitingFor, so an ended run is never resumed.
  if (run.ended) throw ProgramEnded{exitStatus};
  switch (run.waitingFor) {
    case RunWait::KeyOrStop:
      waitForInput(run, run.pollMilliseconds);
      break;
    case RunWait::Pause:
      sleep(run, run.pauseMilliseconds);
      run.pauseOver = true;
      break;
    case RunWait::Report:
      run.reportAnswer = reportAnswer;
      break;
    case RunWait::Nothing:
    case RunWait::End:
      throw ScriptExhausted{};  // a dialogue that waits for nothing would wait for ever
  }
  resumeRun(run);
}

void FakeConsole::waitForInput(CalendarRun& run, int pollMilliseconds) {
  while (run.typeAhead.count == 0 && !run.stopRequest) {
    const int arrival = script.empty() ? -1 : script.front().arrivesAfter;
    // An arrival shortens the step only when it is below the poll: with a poll of 50, 20 adds 20,
    // but 70 adds 50 and the item is still delivered.
    clock += arrival >= 0 && arrival < pollMilliseconds ? arrival : pollMilliseconds;
    if (onSleep) onSleep();
    deliverNextItem(run);
  }
}

void FakeConsole::sleep(CalendarRun& run, int milliseconds) {
  clock += milliseconds;
  if (onSleep) onSleep();
  // Keys still waiting in the buffer are part of the script too.
  if (script.empty() && run.typeAhead.count > 0) return;
  deliverNextItem(run);
}

void FakeConsole::deliverNextItem(CalendarRun& run) {
  if (script.empty()) {
    // A negative count means the countdown has not begun. With sleepsAfterScript at 2, two empty
    // steps pass and the third throws.
    if (idleSleepsLeft < 0) idleSleepsLeft = sleepsAfterScript;
    if (idleSleepsLeft-- == 0) throw ScriptExhausted{};
    return;
  }
  // Copied, because pop_front destroys the original.
  const ScriptItem item = script.front();
  script.pop_front();
  if (item.stop) run.stopRequest = true;
  for (const Key key : item.keys) {
    if (!run.typeAhead.push(key)) ++dropped;
  }
}

RunOutcome runScripted(CalendarRun& run) {
  // The cast is unchecked: the run must have been built on a FakeConsole.
  auto& console = static_cast<FakeConsole&>(run.console);
  try {
    console.drive(run, runCalendar(run));
  } catch (const ProgramEnded& end) {
    return {true, end.status};
  } catch (const ScriptExhausted&) {
  }
  return {};
}

RunOutcome runScripted(FakeConsole& console) {
  CalendarRun run(console);
  return runScripted(run);
}
