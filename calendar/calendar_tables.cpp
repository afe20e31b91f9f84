// SPDX-License-Identifier: MIT
#include "calendar/calendar_tables.h"

// Calling this after prepareMonth would put February back to 28 days.
void loadCalendarTables(CalendarTables& tables) {
  static constexpr const char* names[] = {"JANUARY   ", "FEBRUARY  ", "MARCH     ", "APRIL     ",
                                          "MAY       ", "JUNE      ", "JULY      ", "AUGUST    ",
                                          "SEPTEMBER ", "OCTOBER   ", "NOVEMBER  ", "DECEMBER  "};
  // February's 28 is replaced for every month shown by its length in that year.
  static constexpr float lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    // Both source arrays start at 0, so month 2 takes entry 1.
    tables.MonthNames[month] = names[month - 1];
    tables.MonthLengths[month] = lengths[month - 1];
  }
  for (int day = 1; day <= 31; ++day) {
    // Day 7 becomes " 7" and day 31 "31"; the length is 2 either way, so the grid's columns line
    // up.
    tables.DayLabels[day] = {
        {day < 10 ? ' ' : static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)}, 2, 0};
  }
}
