// SPDX-License-Identifier: MIT
#include "dialogue/request_dialogue.h"

#include "dialogue/question.h"

// Stores year and month in the run's request as they come, before the system is known, so any
// answer but G or J loops back and both are asked again and overwritten.
Task<> askRequest(CalendarRun& run) {
  for (;;) {
    run.request.Year = (co_await ask(run, "year", AnswerKind::Number)).number;
    run.request.Month = (co_await ask(run, "month(1-12)", AnswerKind::Number)).number;
    // Kept in a local, since both letter tests below read views of its text.
    const AnswerValue system = co_await ask(run, "Gregorian/Julian (G/J)", AnswerKind::Text);
    if (answerIsLetter(system.text.view(), 'G')) {
      chooseCalendarSystem(run.request, CalendarSystem::Gregorian);
      co_return;
    }
    if (answerIsLetter(system.text.view(), 'J')) {
      chooseCalendarSystem(run.request, CalendarSystem::Julian);
      co_return;
    }
  }
}
