// SPDX-License-Identifier: MIT
#include "calendar/calendar_request.h"

void chooseCalendarSystem(CalendarRequest& request, CalendarSystem system) {
  request.System = system;
  // prepareMonth multiplies the century correction by this, so 0 keeps the Julian count.
  request.GregorianFactor = system == CalendarSystem::Gregorian ? 1.0f : 0.0f;
}
