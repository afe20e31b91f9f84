#include "fake_console.h"

#include "console/calendar_run.h"
#include "console/run_calendar.h"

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

FakeConsole& FakeConsole::burst(std::string_view keys) {
  ScriptItem item;
  for (const char c : keys) item.keys.push_back(oneCodeKey(static_cast<unsigned char>(c)));
  script.push_back(item);
  return *this;
}

FakeConsole& FakeConsole::idle(int sleeps) {
  for (int i = 0; i < sleeps; ++i) script.push_back({});
  return *this;
}

FakeConsole& FakeConsole::requestStop() {
  script.push_back({{}, true});
  return *this;
}

FakeConsole& FakeConsole::answer(MessageBoxAnswer next) {
  answers.push_back(next);
  return *this;
}

std::vector<std::string> FakeConsole::shownLines() const {
  std::vector<std::string> lines;
  const std::string text = shownText();
  for (std::size_t start = 0; start < text.size(); start += ScreenColumns + 1) {
    lines.push_back(text.substr(start, ScreenColumns));
  }
  return lines;
}

Key FakeConsole::takeKey() { return buffer.take(); }

bool FakeConsole::stopRequested() { return stop; }

void FakeConsole::publishScreen(const TextScreen& screen) {
  shownScreen = screen;
  ++publishes;
}

void FakeConsole::showTextCursor(bool shownNow) { cursorShown = shownNow; }

MessageBoxAnswer FakeConsole::showMessageBox(const char* title, const char* text, MessageBoxButtons buttons) {
  boxes.push_back({title, text, buttons, shownText()});
  if (answers.empty()) {
    // An unscripted box: the test did not expect it. Closing it counts as No.
    return buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  }
  const MessageBoxAnswer next = answers.front();
  answers.pop_front();
  return next;
}

void FakeConsole::waitForInput(int pollMilliseconds) {
  while (buffer.count == 0 && !stop) {
    const int arrival = script.empty() ? -1 : script.front().arrivesAfter;
    clock += arrival >= 0 && arrival < pollMilliseconds ? arrival : pollMilliseconds;
    if (onSleep) onSleep();
    deliverNextItem();
  }
}

void FakeConsole::sleepMilliseconds(int milliseconds) {
  clock += milliseconds;
  if (onSleep) onSleep();
  // Keys still waiting in the buffer are part of the script too.
  if (script.empty() && buffer.count > 0) return;
  deliverNextItem();
}

void FakeConsole::deliverNextItem() {
  if (script.empty()) {
    if (idleSleepsLeft < 0) idleSleepsLeft = sleepsAfterScript;
    if (idleSleepsLeft-- == 0) throw ScriptExhausted{};
    return;
  }
  const ScriptItem item = script.front();
  script.pop_front();
  if (item.stop) stop = true;
  for (const Key key : item.keys) {
    if (!buffer.push(key)) ++dropped;
  }
}

void FakeConsole::exitProcess(int status) { throw ProgramEnded{status}; }

RunOutcome runScripted(CalendarRun& run) {
  try {
    runCalendar(run);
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
