// SPDX-License-Identifier: MIT
#pragma once
// Today's local date, in either calendar system.

#include <optional>

#include "app/calendar_dates.h"

// The local date now: the Gregorian date the system clock gives, or the
// Julian calendar's date of the same day. Nothing when the clock or the local
// time cannot be read.
std::optional<CalendarDate> todaysDate(CalendarSystem system);
