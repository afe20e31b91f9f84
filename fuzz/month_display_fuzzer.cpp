// SPDX-License-Identifier: MIT
// Arbitrary years and months, in both calendar systems, through the month
// layout and the month display, one after the other in one run as the
// calendar shows them, so that what one month leaves behind (the day counter
// after a failed loop head, February's length) reaches the next. Every
// run-time error report is answered with "go on".
//
// After each month:
// - the grid: nothing is written outside rows 1-6 x columns 1-7 but the
//   unprinted corner cell (0,0), and every cell holds a day label or blanks;
// - the tables: nothing has changed but February's length, 28 or 29;
// - the reports: a month that selects no title (rounded outside 0 to 12) is
//   reported at the title line and at the loop head, one that selects a title
//   at neither, and nothing else is reported but the label store;
// - the screen: an empty row, the title line (the title, five blanks, the
//   year's sign and its printed form, which reads back as the year to seven
//   significant digits, one blank), the weekday header, six week rows that are
//   the grid's cells joined by blanks (20 characters when nothing was
//   reported), an empty row, and nothing else;
// - the days: the labels shown count up one by one; when nothing was reported
//   they run from the 1st (or the 2nd, with the 1st in the corner cell) to the
//   month's last day;
// - whole months 1 to 12 of whole years -4712 to 41220 show exactly the
//   proleptic calendar, worked out here from integer day numbers.
//
// Input: records of nine bytes, the year and the month as 32-bit floats and a
// byte whose bit 0 picks the Julian system. A record whose year or month is
// not finite is skipped: answers are finite, and stepping keeps them so.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "day_numbers.h"
#include "dialogue/month_display.h"

namespace {

constexpr DayLabel Sentinel = {{'#', '#'}, 2, 0};  // never a day label
constexpr const char* Header = "Mo Tu We Th Fr SA SU";
constexpr const char* Titles[] = {"",           "JANUARY   ", "FEBRUARY  ", "MARCH     ", "APRIL     ",
                                  "MAY       ", "JUNE      ", "JULY      ", "AUGUST    ", "SEPTEMBER ",
                                  "OCTOBER   ", "NOVEMBER  ", "DECEMBER  "};

float currentYear = 0;
float currentMonth = 0;
bool currentJulian = false;

void check(bool condition, const char* what, const TextScreen* screen = nullptr) {
  if (condition) return;
  std::fprintf(stderr, "month_display_fuzzer: %s (year %.9g, month %.9g, %s)\n", what, static_cast<double>(currentYear),
               static_cast<double>(currentMonth), currentJulian ? "Julian" : "Gregorian");
  if (screen != nullptr) std::fprintf(stderr, "%s", screenText(*screen).c_str());
  std::abort();
}

// Shows the dialogue's screens to no one and takes its report boxes: each must
// be a run-time error report of a subscript out of range, whose statement
// number is kept. The harness answers each with "go on".
class QuietConsole final : public Console {
 public:
  std::vector<int> reports;  // statement numbers
  bool boxUp = false;

  void publishScreen(const TextScreen&) override {}
  void showTextCursor(bool) override {}
  void startPause(int) override { check(false, "the month display paused"); }
  void showReport(const ReportRequest& request) override {
    check(!boxUp, "a report box came up over another");
    check(request.buttons == ReportButtons::YesNo, "a run-time error report does not ask whether to go on");
    char title[32];
    std::snprintf(title, sizeof title, "Unhandled Error #%d", SubscriptOutOfRange);
    check(std::strcmp(request.title, title) == 0, "a report of an error other than subscript out of range came up");
    unsigned statement = 0;
    char message[64] = {};
    const bool parsed =
        std::sscanf(request.text, "Line: %u (in main module)\n%63[^\n]\nContinue?", &statement, message) == 2;
    check(parsed && std::strcmp(message, "Subscript out of range") == 0,
          "a run-time error report is not of a subscript out of range at a line");
    reports.push_back(static_cast<int>(statement));
    boxUp = true;
  }
  void closeReport() override {
    check(boxUp, "a report box was taken down that was not up");
    boxUp = false;
  }
  void exitProcess(int) override { check(false, "the month display ended the program"); }
};

std::string rowText(const TextScreen& screen, int number) {
  const auto& cells = screen.cells[static_cast<std::size_t>(number - 1)];
  std::string text(ScreenColumns, ' ');
  for (std::size_t column = 0; column < cells.size(); ++column) {
    text[column] = static_cast<char>(cells[column].character);
  }
  return text;
}

// Whether the row shows `text` and blanks after it.
bool rowShows(const TextScreen& screen, int number, std::string_view text) {
  const auto& cells = screen.cells[static_cast<std::size_t>(number - 1)];
  for (std::size_t column = 0; column < cells.size(); ++column) {
    const char expected = column < text.size() ? text[column] : ' ';
    if (static_cast<char>(cells[column].character) != expected) return false;
  }
  return true;
}

bool isDayLabel(const DayLabel& label) {
  const std::string text(label.text());
  if (text.empty()) return true;  // entry 0, placed after a failed loop head
  if (text.size() != 2) return false;
  const int day = std::atoi(text.c_str());
  return day >= 1 && day <= 31 && text == (day < 10 ? " " : "") + std::to_string(day);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with no leading zero and no trailing zero after a point: "2024",
// "2024.5", ".25" or "0"; for the mantissa of the scientific form one digit
// other than 0 before the point: "1", "1.234568".
bool isPlainNumber(const std::string& text, bool scientificMantissa) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  for (const char c : whole + fraction) {
    if (!isDigit(c)) return false;
  }
  if (point != std::string::npos && (fraction.empty() || fraction.back() == '0')) return false;
  if (scientificMantissa) return whole.size() == 1 && whole != "0";
  if (whole.empty()) return !fraction.empty();
  return whole[0] != '0' || text == "0";
}

// The printed form of a year after its sign: positional or d.ddddddE+xx, with
// at most seven significant digits.
bool isPrintedNumber(const std::string& text) {
  const std::size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  if (e != std::string::npos) {
    const std::string exponent = text.substr(e + 1);
    if (exponent.size() != 3 || (exponent[0] != '+' && exponent[0] != '-') || !isDigit(exponent[1]) ||
        !isDigit(exponent[2])) {
      return false;
    }
  }
  if (!isPlainNumber(mantissa, e != std::string::npos)) return false;
  std::string digits;
  for (const char c : mantissa) {
    if (isDigit(c) && !(digits.empty() && c == '0')) digits += c;
  }
  return digits.size() <= 7;
}

void checkTitleLine(const TextScreen& screen, int monthIndex, float year) {
  const std::string line = rowText(screen, 2);
  const std::string lead = std::string(Titles[monthIndex]) + "     ";
  check(line.compare(0, lead.size(), lead) == 0, "the title line does not start with the title and five blanks",
        &screen);
  const char sign = line[lead.size()];
  check(sign == (year < 0 ? '-' : ' '), "the year's sign position is wrong", &screen);
  const std::size_t start = lead.size() + 1;
  const std::size_t end = line.find(' ', start);
  check(end != std::string::npos && end > start, "the year is missing", &screen);
  const std::string number = line.substr(start, end - start);
  check(number.size() <= 12 && isPrintedNumber(number), "the year is not in a printed number form", &screen);
  check(line.find_first_not_of(' ', end) == std::string::npos, "the title line goes on after the year's blank",
        &screen);
  const double shown = std::strtod(number.c_str(), nullptr) * (sign == '-' ? -1 : 1);
  const double exact = static_cast<double>(year);
  check(shown == 0 ? exact == 0 : std::fabs(shown - exact) <= 5.0000001e-7 * std::fabs(shown),
        "the printed year is not the year to seven significant digits", &screen);
}

// The length of a month by the leap rules alone, for years of any size.
int monthLength(int month, std::int64_t year, bool julian) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (julian || year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : lengths[month - 1];
}

CalendarSystem systemOf(bool julian) { return julian ? CalendarSystem::Julian : CalendarSystem::Gregorian; }

// The six week rows of a month of the proleptic calendar, from the Julian Day
// Number of its 1st (day 0 of the count, in year -4712, was a Monday).
std::vector<std::string> properWeeks(int year, int month, bool julian) {
  std::vector<std::vector<std::string>> cells(6, std::vector<std::string>(7, "  "));
  const auto leading = static_cast<int>(julianDay(year, month, 1, systemOf(julian)) % 7);
  for (int day = 1; day <= daysInMonth(year, month, systemOf(julian)); ++day) {
    const int place = leading + day - 1;
    cells[static_cast<std::size_t>(place / 7)][static_cast<std::size_t>(place % 7)] =
        (day < 10 ? " " : "") + std::to_string(day);
  }
  std::vector<std::string> rows;
  for (const auto& week : cells) {
    std::string text = week[0];
    for (std::size_t column = 1; column < 7; ++column) text += " " + week[column];
    rows.push_back(text);
  }
  return rows;
}

const CalendarTables& loadedTables() {
  static const CalendarTables tables = [] {
    CalendarTables loaded;
    loadCalendarTables(loaded);
    return loaded;
  }();
  return tables;
}

struct Harness {
  QuietConsole console;
  CalendarRun run{console};
  const CalendarTables& pristine = loadedTables();
  const std::vector<int>& reports = console.reports;

  Harness() {
    loadCalendarTables(run.tables);
    for (auto& cell : run.grid.cells[0]) cell = Sentinel;
    for (auto& gridRow : run.grid.cells) gridRow[0] = Sentinel;
  }

  void show(float year, float month, bool julian) {
    currentYear = year;
    currentMonth = month;
    currentJulian = julian;
    console.reports.clear();
    clearScreen(run.screen);
    run.request.Year = year;
    run.request.Month = month;
    chooseCalendarSystem(run.request, systemOf(julian));
    // Runs the month display as a front end's loop would; it may wait only
    // for the answers of its reports.
    Task<> display = showMonth(run);
    display.start();
    while (!display.done()) {
      check(!run.ended, "the month display ended the program");
      check(run.waitingFor == RunWait::Report && console.boxUp,
            "the month display waits for something other than a report's answer");
      run.reportAnswer = ReportAnswer::Yes;
      resumeRun(run);
    }
    check(!console.boxUp, "a report box stays up after the month");
    check(!run.errors.pending && run.errors.recordedCount == 0, "a run-time error was left unreported");
    checkGridAndTables();
    checkScreenAndDays();
  }

  void checkGridAndTables() {
    const MonthGrid& grid = run.grid;
    for (int column = 1; column < GridColumns; ++column) {
      check(grid.cells[0][static_cast<std::size_t>(column)] == Sentinel, "a cell of row 0 was written");
    }
    for (int gridRow = 1; gridRow < GridRows; ++gridRow) {
      check(grid.cells[static_cast<std::size_t>(gridRow)][0] == Sentinel, "a cell of column 0 was written");
      for (int column = 1; column < GridColumns; ++column) {
        const DayLabel& cell = grid.cells[static_cast<std::size_t>(gridRow)][static_cast<std::size_t>(column)];
        check(cell == "  " || isDayLabel(cell), "a grid cell holds neither blanks nor a day label");
      }
    }
    check(grid.cells[0][0] == Sentinel || isDayLabel(grid.cells[0][0]), "the corner cell holds no day label");

    const CalendarTables& tables = run.tables;
    check(tables.MonthNames == pristine.MonthNames && tables.DayLabels == pristine.DayLabels,
          "the month titles or day labels changed");
    for (int month = 0; month < MonthTableSize; ++month) {
      const float length = tables.MonthLengths[static_cast<std::size_t>(month)];
      check(month == 2 ? (length == 28 || length == 29)
                       : length == pristine.MonthLengths[static_cast<std::size_t>(month)],
            "a month length changed");
    }
  }

  void checkScreenAndDays() {
    const TextScreen& screen = run.screen;
    const double rounded = std::nearbyint(static_cast<double>(run.request.Month));
    const bool titled = rounded >= 0 && rounded <= 12;
    const int monthIndex = titled ? static_cast<int>(rounded) : -1;

    std::vector<int> expectedHead =
        titled ? std::vector<int>{} : std::vector<int>{TitleLineStatement, DayLoopHeadStatement};
    check(
        std::vector<int>(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                reports.size(), expectedHead.size()))) == expectedHead,
        "the title and loop head were reported wrongly");
    for (std::size_t i = expectedHead.size(); i < reports.size(); ++i) {
      check(reports[i] == DayLabelStoreStatement, "a step was reported that cannot fail here");
    }

    check(rowShows(screen, 1, ""), "the row before the title is not empty", &screen);
    int next = 2;
    if (titled) checkTitleLine(screen, monthIndex, run.request.Year);
    if (titled) ++next;
    check(rowShows(screen, next++, Header), "the weekday header is wrong", &screen);

    std::vector<std::string> weeks;
    std::vector<int> days;
    for (std::size_t gridRow = 1; gridRow <= 6; ++gridRow) {
      std::string week;
      for (std::size_t column = 1; column <= 7; ++column) {
        const std::string cell(run.grid.cells[gridRow][column].text());
        week += (column > 1 ? " " : "") + cell;
        if (cell.size() == 2 && cell != "  ") days.push_back(std::atoi(cell.c_str()));
      }
      check(rowShows(screen, next++, week), "a week row is not the grid's row", &screen);
      // Only a failed loop head can place the empty label of day 0.
      check(!reports.empty() || week.size() == 20, "a week row is not 20 characters", &screen);
      weeks.push_back(week);
    }
    check(rowShows(screen, next++, ""), "the row after the weeks is not empty", &screen);
    for (int rest = next; rest <= ScreenRows; ++rest) {
      check(rowShows(screen, rest, ""), "something was written below the month", &screen);
    }
    check(screen.cursorRow == next && screen.cursorColumn == 1 && !screen.cursorHeld,
          "the cursor is not at the start of the row below the month", &screen);

    for (std::size_t i = 1; i < days.size(); ++i) {
      check(days[i] == days[i - 1] + 1, "the days shown do not count up one by one", &screen);
    }
    if (!reports.empty() || monthIndex < 0) return;
    if (monthIndex == 0) {
      check(days.empty(), "month 0 shows days", &screen);
      return;
    }
    check(!days.empty() && (days.front() == 1 || (days.front() == 2 && run.grid.cells[0][0] == " 1")),
          "the month does not start with its 1st", &screen);
    const double year = static_cast<double>(run.request.Year);
    if (std::fabs(year) < 0x1p62) {
      const auto wholeYear = static_cast<std::int64_t>(std::nearbyint(year));
      check(days.back() == monthLength(monthIndex, wholeYear, currentJulian),
            "the month does not end with its last day", &screen);
    }
    const float month = run.request.Month;
    if (year == std::floor(year) && year >= -4712 && year <= 41220 && month == std::floor(month)) {
      const std::vector<std::string> proper = properWeeks(static_cast<int>(year), monthIndex, currentJulian);
      for (std::size_t i = 0; i < 6; ++i) {
        check(weeks[i] == proper[i], "the weeks differ from the proleptic calendar", &screen);
      }
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness harness;
  constexpr std::size_t RecordSize = 9;
  for (std::size_t offset = 0; offset + RecordSize <= size; offset += RecordSize) {
    float year = 0;
    float month = 0;
    std::memcpy(&year, data + offset, sizeof year);
    std::memcpy(&month, data + offset + 4, sizeof month);
    if (!std::isfinite(year) || !std::isfinite(month)) continue;
    harness.show(year, month, (data[offset + 8] & 1) != 0);
  }
  return 0;
}
