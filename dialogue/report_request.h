// SPDX-License-Identifier: MIT
#pragma once
// A report box the dialogue asks for: its title, its text and its buttons.
// Fixed buffers: making, copying and showing a request never needs memory
// that could be missing. A title or text too long for them is cut.

#include <cstdio>

enum class ReportButtons { YesNo, Ok };
enum class ReportAnswer { Yes, No, Ok };

struct ReportRequest {
  ReportRequest(const char* boxTitle, const char* boxText, ReportButtons boxButtons) : buttons(boxButtons) {
    std::snprintf(title, sizeof title, "%s", boxTitle);
    std::snprintf(text, sizeof text, "%s", boxText);
  }

  char title[64];
  char text[160];  // lines separated by '\n'
  ReportButtons buttons;
};

// The answer of a box closed without a button: No, or OK for a box that has only OK.
constexpr ReportAnswer refusalOf(ReportButtons buttons) {
  return buttons == ReportButtons::YesNo ? ReportAnswer::No : ReportAnswer::Ok;
}
