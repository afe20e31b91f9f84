// SPDX-License-Identifier: MIT
#include "web/screen_announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A screen with these lines written from the top, as the calendar writes
// them; the cursor after the last, which has no line end.
TextScreen written(std::initializer_list<std::string_view> lines) {
  TextScreen screen;
  clearScreen(screen);
  // Counts the lines still to come: for three lines the last argument is true, true, then false,
  // which keeps the cursor on the last line's row.
  std::size_t left = lines.size();
  for (const std::string_view line : lines) writeText(screen, line, --left > 0);
  return screen;
}

TEST(ScreenAnnouncement, SaysWhatIsNewAsItIsRead) {
  // The cursor waits on the third row here. In the next screen that row only grew by the answer,
  // so "g" alone is read from it, and then the rows below.
  const TextScreen asked = written({"year? 2024", "month(1-12)? 11", "Gregorian/Julian (G/J)? "});
  const TextScreen month =
      written({"year? 2024", "month(1-12)? 11", "Gregorian/Julian (G/J)? g", "", "NOVEMBER        2024 ",
               "Mo Tu We Th Fr SA SU", "             1  2  3", "", "Press (N)ext? "});
  const struct {
    const char* what;
    TextScreen before;
    TextScreen after;
    std::string said;
  } cases[] = {
      {"the first question", written({""}), written({"year? "}), "year?"},
      {"a typed character's echo", written({"year? 20"}), written({"year? 202"}), "2"},
      {"a Backspace: the answer as it now stands", written({"year? 202"}), written({"year? 20"}), "year? 20"},
      {"the next question", written({"year? 2024", ""}), written({"year? 2024", "month(1-12)? "}), "month(1-12)?"},
      {"a month: blanks at the ends left out, runs of blanks read as one", asked, month,
       "g\nNOVEMBER 2024\nMo Tu We Th Fr SA SU\n1 2 3\nPress (N)ext?"},
      {"a refused key changes nothing", written({"year? 20"}), written({"year? 20"}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(announcementOf(c.before, c.after), c.said) << c.what;
}

TEST(ScreenAnnouncement, RowsThatScrolledUpAreNotSaidAgain) {
  TextScreen before;
  clearScreen(before);
  // Each row has a text of its own, so no shift but the true one lines the old rows up with the
  // new.
  for (int row = 1; row <= 23; ++row) writeLine(before, "row " + std::to_string(row));
  writeText(before, "question? ");
  TextScreen after = before;
  // Ends the question's row, which then scrolls up with the rest; it is found again at its new
  // place and only its "n" is said.
  writeLine(after, "n");
  for (const std::string_view line : {"new one", "", "new two"}) writeLine(after, line);
  writeText(after, "question? ");
  EXPECT_EQ(announcementOf(before, after), "n\nnew one\nnew two\nquestion?");
}

TEST(ScreenAnnouncement, TheClosingPromptOnTheBottomRowIsSaid) {
  TextScreen before = written({"Press (N)ext? q", ""});
  TextScreen after = before;
  // Confines the writing to the bottom row. The announcement starts from the cursor of the screen
  // before, on row 2, so the prompt is read as a row below it and the empty rows between add
  // nothing.
  after.printTop = after.printBottom = ScreenRows;
  after.cursorRow = ScreenRows;
  writeText(after, "Press any key to continue");
  EXPECT_EQ(announcementOf(before, after), "Press any key to continue");
}

}  // namespace
