/*
 * Fills the run's request from three questions, starting again at the year until the system answer
 * is the single letter G or J.
 */
#include "console/request_dialogue.h"

#include "console/question.h"

void askRequest(CalendarRun& run) {
  for (;;) {
    // Year and month go into the request before the system answer is judged, so a rejected round
    // has already replaced them.
    run.request.Year = ask(run, "year", AnswerKind::Number).number;
    run.request.Month = ask(run, "month(1-12)", AnswerKind::Number).number;
    const AnswerValue system = ask(run, "Gregorian/Julian (G/J)", AnswerKind::Text);
    if (answerIsLetter(system.text.view(), 'G')) {
      chooseCalendarSystem(run.request, CalendarSystem::Gregorian);
      return;
    }
    if (answerIsLetter(system.text.view(), 'J')) {
      chooseCalendarSystem(run.request, CalendarSystem::Julian);
      return;
    }
  }
}
