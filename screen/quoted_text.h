// SPDX-License-Identifier: MIT
#pragma once
// Text from outside the program (an argument, an environment variable) put
// into a message between single quotes, so that nothing in it reaches the
// terminal raw: ASCII control characters, DEL, C1 controls (U+0080 to U+009F)
// and bytes that are no valid UTF-8 (overlong forms, surrogates, cut-short
// sequences) are written \xHH, a backslash as \\; every other character,
// non-ASCII letters included, stays as it is.

#include <string>
#include <string_view>

std::string quotedArgument(std::string_view argument);
