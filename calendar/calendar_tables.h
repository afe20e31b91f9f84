#pragma once
// The calendar's fixed tables: month titles, month lengths and day labels.
// Entry 0 of each table is never loaded: the empty text, or 0.

#include <array>
#include <string>

constexpr int MonthTableSize = 13;  // entries 0 to 12
constexpr int DayLabelTableSize = 32;  // entries 0 to 31

struct CalendarTables {
  std::array<std::string, MonthTableSize> MonthNames{};  // ten characters each, blank-padded
  std::array<float, MonthTableSize> MonthLengths{};      // entry 2 set for each month shown
  std::array<std::string, DayLabelTableSize> DayLabels{};  // " 1" to "31"
};

void loadCalendarTables(CalendarTables& tables);
