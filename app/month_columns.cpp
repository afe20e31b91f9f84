// SPDX-License-Identifier: MIT
#include "app/month_columns.h"

#include <algorithm>

namespace {

constexpr std::string_view Gap = "  ";
constexpr std::string_view ReverseVideo = "\x1b[7m";
constexpr std::string_view ReverseVideoOff = "\x1b[27m";
constexpr std::size_t MarkedWidth = 2;  // a day label

// `line` of `block`, with its marked cells in reverse video; empty when the
// block has no such line.
std::string shownLine(const MonthBlock& block, std::size_t line) {
  if (line >= block.lines.size()) return {};
  const std::string& text = block.lines[line];
  std::vector<std::size_t> columns;
  for (const PrintedCell& cell : block.marked) {
    // A mark at or past the line's end is dropped, since substr throws for a start beyond the
    // text.
    if (cell.line == line && cell.column < text.size()) columns.push_back(cell.column);
  }
  if (columns.empty()) return text;
  // The loop below copies forward from `done`, so columns must rise and be distinct. A repeated
  // column 3 would find `done` at 5, and the unsigned 3 - 5 would wrap and copy the rest of the
  // line again.
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  std::string shown;
  std::size_t done = 0;
  for (const std::size_t column : columns) {
    shown += text.substr(done, column - done);
    shown += ReverseVideo;
    shown += text.substr(column, MarkedWidth);
    shown += ReverseVideoOff;
    // A mark on the last character covers only that one; the limit keeps `done` within the text
    // for the final substr.
    done = std::min(text.size(), column + MarkedWidth);
  }
  return shown + text.substr(done);
}

}  // namespace

// The first pass measures the widest line and the tallest block of them all, the second sets the
// rows. Twelve blocks in 3 columns make four rows, each `height` lines high even where its months
// are shorter.
std::string monthsInColumns(const std::vector<MonthBlock>& blocks, int columns) {
  std::size_t width = 0;
  std::size_t height = 0;
  for (const MonthBlock& block : blocks) {
    height = std::max(height, block.lines.size());
    for (const std::string& line : block.lines) width = std::max(width, line.size());
  }
  // Zero or a negative count becomes one column; a step of 0 would never end the loop below.
  const std::size_t perRow = static_cast<std::size_t>(std::max(columns, 1));
  std::string text;
  for (std::size_t first = 0; first < blocks.size(); first += perRow) {
    if (first > 0) text += '\n';
    const std::size_t end = std::min(blocks.size(), first + perRow);
    for (std::size_t line = 0; line < height; ++line) {
      std::string row;
      std::size_t pending = 0;  // blanks owed before the next block's text
      for (std::size_t index = first; index < end; ++index) {
        const std::string shown = shownLine(blocks[index], line);
        if (!shown.empty()) {
          row.append(pending, ' ');
          row += shown;
          pending = 0;
        }
        // Padding is counted from the unmarked text, because the escapes take up bytes but no
        // place on the screen. With a width of 20, a line of 8 characters owes 12 + 2 = 14 blanks,
        // written only if a later block has text on this line, so no row ends in padding.
        const std::size_t plain = line < blocks[index].lines.size() ? blocks[index].lines[line].size() : 0;
        pending += width - plain + Gap.size();
      }
      text += row + '\n';
    }
  }
  return text;
}
