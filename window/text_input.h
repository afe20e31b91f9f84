#pragma once
// Typed text, as the window system delivers it, turned into character codes.

#include <cstddef>
#include <span>
#include <string_view>

// Writes the code page 437 code of each character of this UTF-8 text, in
// order, into `codes` and returns how many it wrote; characters past the end
// of `codes` are left out. A character that has no code is left out, and so
// is a malformed sequence. Needs no memory of its own.
std::size_t codesOfTypedText(std::string_view utf8, std::span<unsigned char> codes);
