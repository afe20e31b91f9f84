// SPDX-License-Identifier: MIT
#pragma once
// The calendar's fixed tables: month titles, month lengths and day labels.
// Entry 0 of each table is never loaded: the empty text, or 0.

#include <array>
#include <string>
#include <string_view>

constexpr int MonthTableSize = 13;     // entries 0 to 12
constexpr int DayLabelTableSize = 32;  // entries 0 to 31

// A day label of a grid cell: two characters, or the empty text of entry 0.
// Held in place, so that filling a grid never allocates.
struct DayLabel {
  std::array<char, 2> characters{};
  unsigned char length = 0;
  unsigned char padding = 0;  // makes a label one 32-bit word, copied in one move

  std::string_view text() const { return {characters.data(), length}; }
  friend bool operator==(const DayLabel&, const DayLabel&) = default;
  friend bool operator==(const DayLabel& label, std::string_view text) { return label.text() == text; }
};

constexpr DayLabel TwoBlanks = {{' ', ' '}, 2, 0};

struct CalendarTables {
  std::array<std::string, MonthTableSize> MonthNames{};  // ten characters each, blank-padded
  std::array<float, MonthTableSize> MonthLengths{};      // entry 2 set for each month shown
  std::array<DayLabel, DayLabelTableSize> DayLabels{};   // " 1" to "31"
};

void loadCalendarTables(CalendarTables& tables);
