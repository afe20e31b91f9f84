// SPDX-License-Identifier: MIT
#include "dialogue/control_loop.h"

#include "dialogue/failure_reports.h"
#include "dialogue/month_display.h"
#include "dialogue/navigation.h"
#include "dialogue/request_dialogue.h"

// Sets up the tables and a cleared screen, then alternates between asking for a request and
// showing a month until a step ends the run.
Task<> runCalendar(CalendarRun& run) {
  loadCalendarTables(run.tables);
  clearScreen(run.screen);
  run.console.showTextCursor(false);
  // Sent without comparing, since publishChangedScreen would skip a screen equal to the initial
  // publishedScreen.
  run.publishedScreen = run.screen;
  run.console.publishScreen(run.screen);

  DialogueStep step = DialogueStep::AskRequest;
  for (;;) {
    co_await stopIfRequested(run);
    switch (step) {
      case DialogueStep::AskRequest:
        co_await askRequest(run);
        step = DialogueStep::ShowMonth;
        break;
      case DialogueStep::ShowMonth:
        co_await showMonth(run);
        step = co_await askNavigation(run);
        break;
      case DialogueStep::EndProgram:
        co_await endProgram(run);
        break;
    }
  }
}
