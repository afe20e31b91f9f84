// SPDX-License-Identifier: MIT
#pragma once
// What the page's live region says when the calendar's screen changes: what
// is new on it, read top to bottom as a person reading the screen would read
// it, so that a screen reader user hears a question, the echo of a typed
// character, or a month's title and weeks, and not the whole screen again.

#include <string>

#include "screen/text_screen.h"

// The calendar writes only at its cursor and below, and older rows scroll
// off the top. So the rows above the cursor of `before`, wherever the
// scroll moved them, are not read again; the cursor's row is read from where
// it grew when it only grew (a typed character's echo), and whole when it
// changed otherwise (a Backspace); every row below it is read whole. A row
// is read without its blanks at either end, a run of blanks as one blank;
// empty rows are left out, and the rows read are joined by line feeds.
std::string announcementOf(const TextScreen& before, const TextScreen& after);
