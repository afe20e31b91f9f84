#pragma once
// Typed text, as the window system delivers it, turned into character codes.

#include <string_view>
#include <vector>

// The code page 437 code of each character of this UTF-8 text, in order. A
// character that has no code is left out, and so is a malformed sequence.
std::vector<unsigned char> codesOfTypedText(std::string_view utf8);
