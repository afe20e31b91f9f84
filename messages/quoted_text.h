// SPDX-License-Identifier: MIT
#pragma once
// Text from outside the program (an argument, an environment variable) put
// into a message between single quotes, so that nothing in it reaches the
// terminal raw: ASCII control characters, DEL, C1 controls (U+0080 to U+009F)
// and bytes that are no valid UTF-8 (overlong forms, surrogates, cut-short
// sequences) are written \xHH, a backslash as \\; every other character,
// non-ASCII letters included, stays as it is.
//
// A message is one line that a user reads: of a longer text only the first
// QuotedBytes bytes are shown (cut between two characters), followed by an
// ellipsis and the text's whole length: 'aaa...aaa'... (100001 bytes).

#include <cstddef>
#include <string>
#include <string_view>

// Enough for any option, year or month that a user means to type, and for a
// TERM of any terminal's description.
constexpr std::size_t QuotedBytes = 64;

std::string quotedArgument(std::string_view argument);
