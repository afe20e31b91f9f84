// SPDX-License-Identifier: MIT
#pragma once
// Printed months side by side, as cal sets a year: rows of up to N months,
// left to right in order, the blocks two blanks apart and an empty line
// between rows. One column is the months one under another.

#include <string>
#include <vector>

#include "dialogue/month_printout.h"

// One month's lines, and the cells to show in reverse video (today's, and
// Easter Sunday's), in any order; the same cell may be named twice.
struct MonthBlock {
  std::vector<std::string> lines;
  std::vector<PrintedCell> marked;
};

// Every block is as wide as the widest line of them all (the title line is
// wider than the 20 columns of the weeks for years of five digits and more),
// so that the columns stay in line; each line ends without blanks, and the
// marked cells' two characters are set in reverse video.
std::string monthsInColumns(const std::vector<MonthBlock>& blocks, int columns);
