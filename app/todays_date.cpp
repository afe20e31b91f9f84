// SPDX-License-Identifier: MIT
#include "app/todays_date.h"

#include <ctime>

// Takes the clock's local Gregorian date and leaves the conversion to dateIn.
std::optional<CalendarDate> todaysDate(CalendarSystem system) {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  const std::tm* local = std::localtime(&now);  // one thread: its static result is ours
  if (local == nullptr) return std::nullopt;
  // tm counts years from 1900 and months from 0: 124 and 1 become 2024 and 2.
  const CalendarDate date{local->tm_year + std::int64_t{1900}, local->tm_mon + 1, local->tm_mday};
  return dateIn(date, CalendarSystem::Gregorian, system);
}
