#pragma once
// A report box the calendar asks for, as it goes from the calendar thread to
// the main thread. Fixed buffers: taking, copying and showing a request never
// needs memory that could be missing. A title or text too long for them is cut.

#include <cstdio>

#include "console/console.h"

struct MessageBoxRequest {
  MessageBoxRequest(const char* boxTitle, const char* boxText, MessageBoxButtons boxButtons) : buttons(boxButtons) {
    std::snprintf(title, sizeof title, "%s", boxTitle);
    std::snprintf(text, sizeof text, "%s", boxText);
  }

  char title[64];
  char text[160];  // lines separated by '\n'
  MessageBoxButtons buttons;
};
