// SPDX-License-Identifier: MIT
// The month layout places days in whole numbers whenever it can, and in the
// calendar's own float arithmetic otherwise. The whole-number path must be
// indistinguishable from the float one: the same cells written with the same
// labels, the same final counter, row and column, and no error.

#include "calendar/day_placing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace {

constexpr DayLabel Sentinel = {{'#', '#'}, 2, 0};  // never a day label

// The grid as fillMonthGrid leaves it before placing days: the printed cells
// blank, and the unprinted row and column holding a mark that shows a write.
MonthGrid clearedGrid() {
  MonthGrid grid;
  for (auto& row : grid.cells) row.fill(Sentinel);
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) grid.cells[row][column] = TwoBlanks;
  }
  return grid;
}

// Field by field to the bit, so that a -0 or a value off by one ulp shows.
bool sameLayout(const MonthLayout& a, const MonthLayout& b) {
  static_assert(sizeof(MonthLayout) == 11 * sizeof(float), "MonthLayout is its floats alone");
  return std::memcmp(&a, &b, sizeof(MonthLayout)) == 0;
}

std::string describe(const MonthLayout& l) {
  std::ostringstream text;
  text << "counter " << l.DayCounter << ", limit " << l.DayLimit << ", blanks " << l.LeadingBlanks << ", row "
       << l.CellRow << ", column " << l.CellColumn;
  return text.str();
}

std::string gridText(const MonthGrid& grid) {
  std::string text;
  for (const auto& row : grid.cells) {
    for (const DayLabel& cell : row) text += "|" + std::string(cell.text());
    text += "|\n";
  }
  return text;
}

struct Placed {
  MonthLayout layout;
  MonthGrid grid;
};

// Both paths from the same start. Returns an empty string when they agree,
// else what differs; `fastResult` receives the whole-number path's result.
std::string compareThePaths(const CalendarTables& tables, const MonthLayout& start, const MonthGrid& startGrid,
                            Placed* fastResult = nullptr) {
  if (!placesEveryDayInTheGrid(start)) return "the whole-number path refuses " + describe(start);
  Placed general{start, startGrid};
  RunTimeErrors errors;
  placeDays(tables, general.layout, general.grid, errors);
  Placed fast{start, startGrid};
  placeDaysInWholeNumbers(tables, fast.layout, fast.grid);
  if (fastResult != nullptr) *fastResult = fast;

  std::string differences;
  if (errors.pending || errors.recordedCount != 0) differences += "the float path raised an error\n";
  if (!sameLayout(general.layout, fast.layout)) {
    differences += "final values: float " + describe(general.layout) + "; whole " + describe(fast.layout) + "\n";
  }
  if (general.grid.cells != fast.grid.cells) {
    differences += "grids:\nfloat\n" + gridText(general.grid) + "whole\n" + gridText(fast.grid);
  }
  if (!differences.empty()) differences = "from " + describe(start) + ":\n" + differences;
  return differences;
}

// Every month of the years whose calendar is exact, in both systems, from the
// state fillMonthGrid starts its loop in. fillMonthGrid's own result must be
// the same too, which shows the start state is the one it uses.
TEST(DayPlacing, WholeNumberPathMatchesTheFloatPathForEveryMonthOfTheExactRange) {
  CalendarTables tables;
  loadCalendarTables(tables);
  const MonthGrid cleared = clearedGrid();
  long months = 0;
  int failures = 0;
  for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
    CalendarRequest request;
    chooseCalendarSystem(request, system);
    for (int year = -4712; year <= 41220 && failures < 5; ++year) {
      request.Year = static_cast<float>(year);
      for (int month = 1; month <= 12; ++month) {
        request.Month = static_cast<float>(month);
        MonthLayout prepared;
        prepareMonth(request, tables, prepared);

        Placed filled{prepared, cleared};
        RunTimeErrors fillErrors;
        fillMonthGrid(request, tables, filled.layout, filled.grid, fillErrors);

        // fillMonthGrid sets the leading blanks, the limit (the month's
        // length) and the counter (1), then runs the loop body.
        MonthLayout start = prepared;
        start.LeadingBlanks = filled.layout.LeadingBlanks;
        start.DayLimit = tables.MonthLengths[static_cast<std::size_t>(month)];
        start.DayCounter = 1.0f;

        Placed fast;
        std::string differences = compareThePaths(tables, start, cleared, &fast);
        if (differences.empty() && (fillErrors.recordedCount != 0 || !sameLayout(filled.layout, fast.layout) ||
                                    filled.grid.cells != fast.grid.cells)) {
          differences =
              "fillMonthGrid differs from both paths: " + describe(filled.layout) + "\n" + gridText(filled.grid);
        }
        if (!differences.empty()) {
          ADD_FAILURE() << (system == CalendarSystem::Gregorian ? "Gregorian " : "Julian ") << year << "/" << month
                        << " " << differences;
          ++failures;
        }
        ++months;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(months, 2L * 12 * (41220 + 4712 + 1));
}

// Every layout the whole-number path accepts, not only those of real months:
// a counter left at 0 by a failed loop head of the run's first month, a day
// in the unprinted corner cell, the sixth row's last cell.
TEST(DayPlacing, WholeNumberPathMatchesTheFloatPathOnEveryLayoutItAccepts) {
  CalendarTables tables;
  loadCalendarTables(tables);
  const MonthGrid cleared = clearedGrid();
  for (int first = 0; first <= 31; ++first) {
    for (int last = first; last <= 31; ++last) {
      // Places run from first + blanks - 1 >= -1 to last + blanks - 1 <= 41.
      for (int blanks = -first; blanks <= 42 - last; ++blanks) {
        MonthLayout start;
        start.DayCounter = static_cast<float>(first);
        start.DayLimit = static_cast<float>(last);
        start.LeadingBlanks = static_cast<float>(blanks);
        start.CellRow = 9.0f;  // left from earlier: both paths overwrite them
        start.CellColumn = 9.0f;
        const std::string differences = compareThePaths(tables, start, cleared);
        ASSERT_TRUE(differences.empty()) << differences;
      }
    }
  }
}

// Just past each edge of what it accepts, the whole-number path would write
// outside the grid or read past the labels, or differ in rounding: those
// layouts go the float way.
TEST(DayPlacing, LayoutsPastTheEdgesGoTheFloatWay) {
  struct Case {
    const char* what;
    float counter;
    float limit;
    float blanks;
  };
  const Case cases[] = {
      {"first place -2, before the corner cell", 1, 31, -2},
      {"last place 42, past the sixth row", 1, 31, 12},
      {"limit 32, past the day labels", 1, 32, 0},
      {"counter -1", -1, 31, 1},
      {"counter past the limit", 2, 1, 0},
      {"fractional counter", 1.5f, 31, 0},
      {"fractional limit", 1, 30.5f, 0},
      {"fractional blanks", 1, 31, 0.5f},
  };
  for (const Case& c : cases) {
    MonthLayout layout;
    layout.DayCounter = c.counter;
    layout.DayLimit = c.limit;
    layout.LeadingBlanks = c.blanks;
    EXPECT_FALSE(placesEveryDayInTheGrid(layout)) << c.what;
  }
}

}  // namespace
