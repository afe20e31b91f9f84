// SPDX-License-Identifier: MIT
#pragma once
// Whole screens written out as text, for comparing with what a console shows.

#include <map>
#include <string>

#include "screen/text_screen.h"

// A screen of 25 rows of 80 characters, blank except for the given rows
// (numbered from 1), each padded with blanks to 80 columns.
inline std::string screenWith(const std::map<int, std::string>& rows) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) {
    std::string line;
    if (const auto found = rows.find(row); found != rows.end()) line = found->second;
    line.resize(ScreenColumns, ' ');
    text += line + '\n';
  }
  return text;
}
