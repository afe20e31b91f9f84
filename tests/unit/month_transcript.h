// SPDX-License-Identifier: MIT
#pragma once
// What the calendar should print, worked out independently of it: the lines of
// a month block from whole-number day counts, and the screen that shows the
// last lines of a transcript.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/calendar_request.h"
#include "day_numbers.h"
#include "screen_expectation.h"

// The ten rows of a month of a whole year 1000 to 9999: empty row, title,
// header, six weeks, empty row.
inline std::vector<std::string> monthBlock(int year, int month, CalendarSystem system) {
  static const char* const titles[] = {"JANUARY   ", "FEBRUARY  ", "MARCH     ", "APRIL     ",
                                       "MAY       ", "JUNE      ", "JULY      ", "AUGUST    ",
                                       "SEPTEMBER ", "OCTOBER   ", "NOVEMBER  ", "DECEMBER  "};
  const std::int64_t first = julianDay(year, month, 1, system);
  const auto weekday = static_cast<int>(first % 7);
  const int length = daysInMonth(year, month, system);
  std::vector<std::string> rows = {"", std::string(titles[month - 1]) + "      " + std::to_string(year) + " ",
                                   "Mo Tu We Th Fr SA SU"};
  for (int week = 0; week < 6; ++week) {
    std::string row;
    for (int day = 0; day < 7; ++day) {
      const int date = week * 7 + day - weekday + 1;
      std::string cell = date >= 1 && date <= length ? std::to_string(date) : "";
      row += std::string(2 - cell.size(), ' ') + cell + (day < 6 ? " " : "");
    }
    rows.push_back(row);
  }
  rows.push_back("");
  return rows;
}

// The screen after these lines were written one below the other: the last 24
// of them in the print area, row 25 blank.
inline std::string screenOfTranscript(const std::vector<std::string>& lines) {
  std::map<int, std::string> rows;
  const std::size_t shown = lines.size() < 24 ? lines.size() : 24;
  for (std::size_t i = 0; i < shown; ++i) {
    rows[static_cast<int>(i) + 1] = lines[lines.size() - shown + i];
  }
  return screenWith(rows);
}
