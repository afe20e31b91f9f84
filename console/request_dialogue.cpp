#include "console/request_dialogue.h"

#include <string_view>

#include "console/failure_reports.h"
#include "console/month_display.h"
#include "console/navigation.h"
#include "console/read_answer.h"

namespace {

// Writes a question and reads its answer; a stop requested meanwhile ends the
// program before the answer is used.
AnswerValue ask(CalendarRun& run, std::string_view question, AnswerKind kind) {
  writeText(run.screen, question, false, run.console);
  writeText(run.screen, "? ", false, run.console);
  AnswerValue answer = readAnswer(run, kind);
  stopIfRequested(run);
  return answer;
}

}  // namespace

void askRequest(CalendarRun& run) {
  for (;;) {
    run.request.Year = ask(run, "year", AnswerKind::Number).number;
    run.request.Month = ask(run, "month(1-12)", AnswerKind::Number).number;
    const std::string system = ask(run, "Gregorian/Julian (G/J)", AnswerKind::Text).text;
    if (answerIsLetter(system, 'G')) {
      chooseCalendarSystem(run.request, CalendarSystem::Gregorian);
      return;
    }
    if (answerIsLetter(system, 'J')) {
      chooseCalendarSystem(run.request, CalendarSystem::Julian);
      return;
    }
  }
}

DialogueStep showMonth(CalendarRun& run) {
  prepareMonth(run.request, run.tables, run.layout);
  printMonthHead(run);
  fillMonthGrid(run.request, run.tables, run.layout, run.grid, run.errors);
  printMonthWeeks(run);
  return askNavigation(run);
}

void runCalendar(CalendarRun& run) {
  loadCalendarTables(run.tables);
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
        step = showMonth(run);
        break;
      case DialogueStep::EndProgram:
        endProgram(run);
    }
  }
}

void runCalendar(Console& console) {
  CalendarRun run(console);
  runCalendar(run);
}
