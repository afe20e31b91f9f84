// SPDX-License-Identifier: MIT
#include "dialogue/month_printout.h"

#include "dialogue/month_display.h"
#include "screen/clipboard_text.h"

namespace {

// A console that shows nothing: it keeps the first report asked for, which
// is left unanswered, so the month goes no further.
class PrintoutConsole : public Console {
 public:
  std::optional<ReportRequest> firstReport;

  void publishScreen(const TextScreen&) override {}
  void showTextCursor(bool) override {}
  void startPause(int) override {}
  void showReport(const ReportRequest& request) override {
    if (!firstReport) firstReport = request;
  }
  void closeReport() override {}
  void exitProcess(int) override {}
};

// Where showMonth puts a month on a cleared screen: an empty row 1, the
// title on row 2, the header on row 3 and the weeks on rows 4 to 9.
constexpr int TitleRow = 2;
constexpr int LastWeekRow = 9;

// printMonthWeeks writes each grid row on its own screen row below the
// header, its cells two characters wide with one blank between them.
constexpr std::size_t FirstWeekLine = 2;
constexpr std::size_t CellPitch = 3;

// The grid's cell that holds the label of `day`, searched in the rows and
// columns that are printed.
std::optional<PrintedCell> placeOfDay(const CalendarRun& run, int day) {
  const DayLabel& label = run.tables.DayLabels[static_cast<std::size_t>(day)];
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) {
      if (run.grid.cells[row][column] == label) {
        return PrintedCell{FirstWeekLine + static_cast<std::size_t>(row - 1),
                           CellPitch * static_cast<std::size_t>(column - 1)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

MonthPrintout printoutOfMonth(const CalendarRequest& request, std::span<const int> days) {
  PrintoutConsole console;
  CalendarRun run(console);
  loadCalendarTables(run.tables);
  clearScreen(run.screen);
  run.request = request;

  MonthPrintout printout;
  {
    // Runs to its end unless a report box is due, where it waits for an
    // answer that never comes; the task goes before the run it refers to.
    Task<> month = showMonth(run);
    month.start();
  }
  if (console.firstReport) {
    printout.report = console.firstReport;
    return printout;
  }
  for (int row = TitleRow; row <= LastWeekRow; ++row) {
    printout.lines.push_back(utf8LineOfRow(run.screen.cells[static_cast<std::size_t>(row - 1)]));
  }
  for (const int day : days) {
    printout.days.push_back(day >= 1 && day < DayLabelTableSize ? placeOfDay(run, day) : std::nullopt);
  }
  return printout;
}

std::string reportLine(const ReportRequest& report) {
  std::string line = std::string(report.title) + ": " + report.text;
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}
