// SPDX-License-Identifier: MIT
#include "app/printing.h"

#include "app/easter_date.h"
#include "app/month_columns.h"
#include "calendar/number_rules.h"
#include "dialogue/navigation.h"
#include "dialogue/number_text.h"

namespace {

// The number text of a year without its sign position ("2024", "-44").
std::string yearText(float year) {
  const std::string text = numberText(year);
  return text.starts_with(' ') ? text.substr(1) : text;
}

bool isWholeYearFrom(float year, float first, float last) {
  return year == floorOf(year) && year >= first && year <= last;
}

// YYYY-MM-DD, the year of four digits at least.
std::string dateText(CalendarDate date) {
  const auto digits = [](std::int64_t number, std::size_t width) {
    std::string text = std::to_string(number);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
  };
  return digits(date.year, 4) + "-" + digits(date.month, 2) + "-" + digits(date.day, 2);
}

// The line of the date of Easter of the request's year: by its computus, as
// a date of its calendar.
PrintedCalendar easterDate(const PrintRequest& request) {
  PrintedCalendar printed;
  if (!isWholeYearFrom(request.year, static_cast<float>(FirstEasterYear), static_cast<float>(LastEasterYear))) {
    printed.errors.push_back("no date of Easter for the year " + yearText(request.year) +
                             ": whole years from 1 to 9999 have one");
    return printed;
  }
  const CalendarDate easter = easterSunday(static_cast<std::int64_t>(request.year), request.computus);
  printed.text = dateText(dateIn(easter, request.computus, request.system)) + "\n";
  return printed;
}

// The days of `month` that are marked: `marked` when it lies in it, and
// Easter Sunday of its year when asked and it lies in it.
std::vector<int> markedDays(const PrintRequest& request, const CalendarRequest& month,
                            std::optional<CalendarDate> marked) {
  std::vector<int> days;
  const auto inMonth = [&month](CalendarDate date) {
    return static_cast<float>(date.year) == month.Year && static_cast<float>(date.month) == month.Month;
  };
  if (marked && inMonth(*marked)) days.push_back(marked->day);
  if (request.markEaster &&
      isWholeYearFrom(month.Year, static_cast<float>(FirstEasterYear), static_cast<float>(LastEasterYear))) {
    const CalendarDate easter = easterSunday(static_cast<std::int64_t>(month.Year), request.system);
    if (inMonth(easter)) days.push_back(easter.day);
  }
  return days;
}

constexpr std::string_view WeekHeader = "Wk ";
constexpr std::string_view NoWeek = "   ";

// A column of ISO weeks at the left of a month's lines (title, header and
// six week rows): blanks beside the title, "Wk" beside the header, and
// beside each week row that holds a day the week's number, right-aligned in
// two places as the days are. A row's week is that of the day under the
// 1st's weekday in it: the 1st, moved on by whole weeks. Months of years
// that -w does not number (only reached by stepping with -A or -B) get
// blanks. The marked cells move with the lines.
void addWeekNumbers(MonthBlock& block, const CalendarRequest& month, std::optional<PrintedCell> first) {
  const bool numbered = first && isWholeYearFrom(month.Year, FirstWeekNumberedYear, LastWeekNumberedYear);
  std::int64_t firstDay = 0;
  if (numbered) {
    firstDay = dayNumberOf({static_cast<std::int64_t>(month.Year), static_cast<int>(month.Month), 1},
                           CalendarSystem::Gregorian);
  }
  for (std::size_t line = 0; line < block.lines.size(); ++line) {
    std::string& text = block.lines[line];
    if (line == 0) {
      text.insert(0, NoWeek);
    } else if (line == 1) {
      text.insert(0, WeekHeader);
    } else if (!text.empty()) {
      std::string week(NoWeek);
      if (numbered) {
        const auto weeks = static_cast<std::int64_t>(line) - static_cast<std::int64_t>(first->line);
        const int number = isoWeekOf(firstDay + 7 * weeks);
        week = (number < 10 ? " " : "") + std::to_string(number) + " ";
      }
      text.insert(0, week);
    }
  }
  for (PrintedCell& cell : block.marked) cell.column += WeekHeader.size();
}

}  // namespace

std::vector<CalendarRequest> printedMonths(const PrintRequest& request) {
  CalendarRequest month;
  month.Year = request.year;
  chooseCalendarSystem(month, request.system);
  std::vector<CalendarRequest> months;
  if (request.span == PrintedSpan::Year) {
    for (int number = 1; number <= 12; ++number) {
      month.Month = static_cast<float>(number);
      months.push_back(month);
    }
    return months;
  }
  month.Month = static_cast<float>(request.month);
  for (int step = 0; step < request.monthsBefore; ++step) stepBack(month);
  for (int step = 0; step <= request.monthsBefore + request.monthsAfter; ++step) {
    if (step > 0) stepForward(month);
    months.push_back(month);
  }
  return months;
}

PrintedCalendar printedCalendar(const PrintRequest& request, std::optional<CalendarDate> marked) {
  if (request.span == PrintedSpan::EasterDate) return easterDate(request);
  const std::vector<CalendarRequest> months = printedMonths(request);
  PrintedCalendar printed;
  std::vector<MonthBlock> blocks;
  for (const CalendarRequest& month : months) {
    // The marked days, then the 1st for the week numbers.
    std::vector<int> days = markedDays(request, month, marked);
    const std::size_t markedCount = days.size();
    if (request.weekNumbers) days.push_back(1);
    MonthPrintout printout = printoutOfMonth(month, days);
    if (printout.report) {
      std::string where;
      if (months.size() > 1) {
        where = "month " + std::to_string(static_cast<int>(month.Month)) +
                (request.span == PrintedSpan::Year ? "" : " of " + yearText(month.Year)) + ": ";
      }
      printed.errors.push_back(where + reportLine(*printout.report));
      continue;
    }
    MonthBlock block{std::move(printout.lines), {}};
    for (std::size_t index = 0; index < markedCount; ++index) {
      if (printout.days[index]) block.marked.push_back(*printout.days[index]);
    }
    if (request.weekNumbers) addWeekNumbers(block, month, printout.days.back());
    blocks.push_back(std::move(block));
  }
  printed.text = monthsInColumns(blocks, request.columns);
  return printed;
}
