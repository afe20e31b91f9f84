// SPDX-License-Identifier: MIT
#pragma once
// Text between the program's UTF-8 and Windows' UTF-16 (its W calls, the
// command line, CF_UNICODETEXT). A malformed sequence becomes U+FFFD either
// way, as Windows' own conversion makes it. Windows only.

#include <string>
#include <string_view>

std::string utf8FromWide(std::wstring_view wide);
std::wstring wideFromUtf8(std::string_view utf8);
