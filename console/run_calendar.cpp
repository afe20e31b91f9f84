/*
 * Sets up a run, then drives it as a small state machine: ask for a request, show its month, ask
 * where to go next, until the end step.
 */
#include "console/run_calendar.h"

#include "console/failure_reports.h"
#include "console/month_display.h"
#include "console/navigation.h"
#include "console/request_dialogue.h"

void runCalendar(CalendarRun& run) {
  loadCalendarTables(run.tables);
  // The handler holds run by reference, so it may be called only while run exists.
  run.errors.report = [&run](int errorNumber, int statementNumber) {
    reportRunTimeError(run, errorNumber, statementNumber);
  };
  clearScreen(run.screen);
  run.console.showTextCursor(false);
  run.publishedScreen = run.screen;
  run.console.publishScreen(run.screen);

  DialogueStep step = DialogueStep::AskRequest;
  for (;;) {
    stopIfRequested(run);
    switch (step) {
      case DialogueStep::AskRequest:
        askRequest(run);
        step = DialogueStep::ShowMonth;
        break;
      case DialogueStep::ShowMonth:
        showMonth(run);
        step = askNavigation(run);
        break;
      case DialogueStep::EndProgram:
        // endProgram never returns, so this case needs no break and the loop no exit.
        endProgram(run);
    }
  }
}

void runCalendar(Console& console) {
  CalendarRun run(console);
  runCalendar(run);
}
