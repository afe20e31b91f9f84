/*
 * Brings the window up to date before the run sleeps or waits.
 */
#include "console/calendar_run.h"

void publishChangedScreen(CalendarRun& run) {
  if (run.screen == run.publishedScreen) return;
  // Without this copy the next call would publish the same screen again.
  run.publishedScreen = run.screen;
  run.console.publishScreen(run.screen);
}

void pauseRun(CalendarRun& run, int milliseconds) {
  publishChangedScreen(run);
  run.console.sleepMilliseconds(milliseconds);
}

void awaitInput(CalendarRun& run, int pollMilliseconds) {
  publishChangedScreen(run);
  run.console.waitForInput(pollMilliseconds);
}
