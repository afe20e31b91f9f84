// SPDX-License-Identifier: MIT
#pragma once
// The calendar's reports in Windows' own manner: one message box per
// report (MessageBoxW), titled as the report, with Yes and No (or OK),
// owned by the calendar's window and centred over it by Windows.
//
// Its keys are the key rule's (host/key_rule.h), whatever the system's
// message box would make of them: Y answers Yes and N or Escape answers No
// (Windows itself ignores Escape in a Yes/No box, and wine 8 gives
// IDCANCEL); Enter and Space press the focused button (Yes at first), Tab
// and the arrows move the focus; a key held down as the box came up
// answers nothing with its repeats; Alt+Y and the like do nothing.
// Ctrl+Break and Alt+F4 end the program at once with status 0.
//
// The box keeps the keyboard while it is up, but its owner stays enabled:
// the calendar's window can still be closed, which ends the program.

#include <optional>
#include <string>

#include "dialogue/report_request.h"
#include "win32/windows_headers.h"

// The box's text: the report's code page 437 characters as Unicode, its
// lines as the box's.
std::wstring reportBoxText(const char* text);

// Shows the box and returns its answer once it is given; nothing when the
// box could not be shown.
std::optional<ReportAnswer> showReportBox(HWND owner, const ReportRequest& request);

// The box up, if any: the owner gives it the keyboard back when it is
// activated.
HWND reportBoxUp();
