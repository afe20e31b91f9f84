// SPDX-License-Identifier: MIT
#include "web/screen_announcement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "screen/clipboard_text.h"

namespace {

using ScreenLines = std::array<std::string, ScreenRows>;

ScreenLines linesOf(const TextScreen& screen) {
  ScreenLines lines;
  for (int row = 0; row < ScreenRows; ++row) lines[row] = utf8LineOfRow(screen.cells[static_cast<std::size_t>(row)]);
  return lines;
}

// The text as it is read: no blanks at either end, a run of blanks as one.
std::string spokenForm(std::string_view text) {
  std::string spoken;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ') {
      blank = true;
      continue;
    }
    if (blank && !spoken.empty()) spoken += ' ';
    blank = false;
    spoken += c;
  }
  return spoken;
}

void addLine(std::string& announcement, std::string_view text) {
  const std::string spoken = spokenForm(text);
  if (spoken.empty()) return;
  if (!announcement.empty()) announcement += '\n';
  announcement += spoken;
}

// How many rows the screen scrolled: the fewest that keep every row above
// the cursor's row of `before` (from 0) where it now stands.
int scrollOf(const ScreenLines& before, const ScreenLines& after, int cursorRow) {
  for (int scroll = 0; scroll < cursorRow; ++scroll) {
    if (std::equal(after.begin(), after.begin() + (cursorRow - scroll), before.begin() + scroll)) return scroll;
  }
  return cursorRow;
}

}  // namespace

std::string announcementOf(const TextScreen& before, const TextScreen& after) {
  const ScreenLines old = linesOf(before);
  const ScreenLines now = linesOf(after);
  const int cursorRow = std::clamp(before.cursorRow, 1, ScreenRows) - 1;
  const int row = cursorRow - scrollOf(old, now, cursorRow);  // where the cursor's row now stands

  std::string announcement;
  const std::string& was = old[static_cast<std::size_t>(cursorRow)];
  const std::string& is = now[static_cast<std::size_t>(row)];
  if (is.starts_with(was)) {
    addLine(announcement, std::string_view(is).substr(was.size()));
  } else {
    addLine(announcement, is);
  }
  for (int below = row + 1; below < ScreenRows; ++below) addLine(announcement, now[static_cast<std::size_t>(below)]);
  return announcement;
}
