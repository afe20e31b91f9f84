// SPDX-License-Identifier: MIT
#pragma once
// Whether printing shows today's day in reverse video, by --color and the
// environment.

#include "app/command_line.h"

// Always, never, or for auto: when standard output is a terminal, NO_COLOR
// is not set to a text (an empty one asks for nothing, as its convention
// says), and TERM names a terminal other than "dumb". `noColor` and `term`
// are the variables' values, null when unset.
bool marksToday(ColorChoice choice, bool outputIsTerminal, const char* noColor, const char* term);
