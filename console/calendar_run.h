#pragma once
// Everything one run of the calendar keeps: single records that live from
// start to end, and the step of the control loop that runs next.

#include <functional>
#include <memory>
#include <new>

#include "calendar/calendar_request.h"
#include "calendar/calendar_tables.h"
#include "calendar/month_layout.h"
#include "calendar/run_time_errors.h"
#include "console/console.h"
#include "screen/text_screen.h"

enum class DialogueStep { AskRequest, ShowMonth, EndProgram };

struct CalendarRun {
  explicit CalendarRun(Console& runConsole) : console(runConsole) {}

  Console& console;
  TextScreen screen;
  CalendarTables tables;
  CalendarRequest request;
  MonthLayout layout;
  MonthGrid grid;
  RunTimeErrors errors;
  TextScreen publishedScreen;  // what the console was last given to show

  // Where the line input gets its two screen copies. Returns null when there
  // is no memory; tests replace it to make an allocation fail.
  std::function<std::unique_ptr<TextScreen>()> newScreenCopy = [] {
    return std::unique_ptr<TextScreen>(new (std::nothrow) TextScreen);
  };
};

// Hands the run's screen to the console when it changed since it was last
// handed over. Called before every wait and every report, so the window shows
// all that was written before it and never a screen in the middle of a step.
void publishChangedScreen(CalendarRun& run);

// Publishes the screen, then sleeps for this long.
void pauseRun(CalendarRun& run, int milliseconds);

// Publishes the screen, then waits for a key or a stop request; the calendar
// would otherwise look every `pollMilliseconds`.
void awaitInput(CalendarRun& run, int pollMilliseconds);
