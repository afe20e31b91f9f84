// SPDX-License-Identifier: MIT
#pragma once
// Month names on the command line: the English names of the screen's month
// titles (calendar/calendar_tables.h), in any case, or their beginnings.
//
// A name is accepted from three letters on ("mar", "sept", "MARCH"): every
// three-letter beginning names one month alone, as the abbreviations that
// users of cal and date know do, so that no accepted name depends on which
// other months share its first letters. Shorter beginnings ("ju", "f") are
// refused, naming the months they could be.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t ShortestMonthName = 3;

// The months, 1 to 12, whose names begin with `text` in any case; none for
// an empty text or one longer than every name.
std::vector<int> monthsBeginningWith(std::string_view text);

// The month's name in lower case ("march"), for messages.
std::string monthName(int month);
