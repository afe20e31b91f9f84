// SPDX-License-Identifier: MIT
#include "app/month_names.h"

#include "calendar/calendar_tables.h"

namespace {

// Only ASCII letters change, whatever the locale; other bytes pass through.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The screen's titles in lower case without their padding.
const std::vector<std::string>& namesInLowerCase() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    CalendarTables tables;
    loadCalendarTables(tables);
    std::vector<std::string> lower;
    for (int month = 1; month <= 12; ++month) {
      // The table is indexed by month number, while the list built here starts at 0, hence the + 1
      // and - 1 in the functions below.
      std::string name = tables.MonthNames[static_cast<std::size_t>(month)];
      name.erase(name.find_last_not_of(' ') + 1);
      for (char& c : name) c = lowerCase(c);
      lower.push_back(name);
    }
    return lower;
  }();
  return names;
}

}  // namespace

// The result is in calendar order: "ju" gives 6 and 7, "MAR" gives 3 alone. The length test comes
// first so that name[i] stays within the name.
std::vector<int> monthsBeginningWith(std::string_view text) {
  std::vector<int> months;
  if (text.empty()) return months;
  const std::vector<std::string>& names = namesInLowerCase();
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string& name = names[index];
    if (text.size() > name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < text.size() && same; ++i) same = lowerCase(text[i]) == name[i];
    if (same) months.push_back(static_cast<int>(index) + 1);
  }
  return months;
}

// A month outside 1 to 12 makes at() throw std::out_of_range; 0 becomes a huge index and is caught
// too.
std::string monthName(int month) { return namesInLowerCase().at(static_cast<std::size_t>(month - 1)); }
