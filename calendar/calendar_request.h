// SPDX-License-Identifier: MIT
#pragma once
// What the user asked to see: a year, a month and a calendar system.

enum class CalendarSystem { Gregorian, Julian };

struct CalendarRequest {
  float Year = 0.0f;   // as typed or stepped, never range-checked
  float Month = 0.0f;  // as typed or stepped, never range-checked
  CalendarSystem System = CalendarSystem::Julian;
  float GregorianFactor = 0.0f;  // 1 for Gregorian, 0 for Julian
};

// Sets the system together with its factor.
void chooseCalendarSystem(CalendarRequest& request, CalendarSystem system);
