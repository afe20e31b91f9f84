// SPDX-License-Identifier: MIT
// Month layout and grid fill over every month of the years whose calendar is
// exact (-4712 to 41220), in both calendar systems.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/month_layout.h"

namespace {

constexpr int FirstExactYear = -4712;
constexpr int LastExactYear = 41220;
constexpr std::int64_t MonthsPerPass = 2 * 12 * std::int64_t{LastExactYear - FirstExactYear + 1};

struct Layout {
  CalendarTables tables;
  CalendarRequest request;
  MonthLayout layout;
  MonthGrid grid;
  RunTimeErrors errors;
  bool errorRecorded = false;

  Layout() { loadCalendarTables(tables); }

  // Takes the errors the grid fill recorded, as the dialogue does after
  // each month.
  void takeErrors() {
    if (errors.recordedCount == 0) return;
    errorRecorded = true;
    errors.recordedCount = 0;
  }
};

// Calls `perMonth` for every month of the exact range in both systems.
template <typename PerMonth>
void everyMonth(Layout& l, PerMonth perMonth) {
  for (const CalendarSystem system : {CalendarSystem::Gregorian, CalendarSystem::Julian}) {
    chooseCalendarSystem(l.request, system);
    for (int year = FirstExactYear; year <= LastExactYear; ++year) {
      l.request.Year = static_cast<float>(year);
      for (int month = 1; month <= 12; ++month) {
        l.request.Month = static_cast<float>(month);
        perMonth();
      }
    }
  }
}

void reportMonths(benchmark::State& state, const Layout& l) {
  if (l.errorRecorded) state.SkipWithError("a run-time error was recorded inside the exact range");
  const auto months = static_cast<double>(state.iterations() * MonthsPerPass);
  state.counters["months_per_second"] = benchmark::Counter(months, benchmark::Counter::kIsRate);
}

// What the calendar does for each month shown, without the printing.
void MonthLayoutAndGridFill(benchmark::State& state) {
  Layout l;
  for (auto _ : state) {
    everyMonth(l, [&l] {
      prepareMonth(l.request, l.tables, l.layout);
      fillMonthGrid(l.request, l.tables, l.layout, l.grid, l.errors);
      l.takeErrors();
      benchmark::DoNotOptimize(l.grid);
    });
  }
  reportMonths(state, l);
}
BENCHMARK(MonthLayoutAndGridFill)->Unit(benchmark::kMillisecond);

// The two halves alone, to show where the time goes.
void MonthLayoutOnly(benchmark::State& state) {
  Layout l;
  for (auto _ : state) {
    everyMonth(l, [&l] {
      prepareMonth(l.request, l.tables, l.layout);
      benchmark::DoNotOptimize(l.layout);
    });
  }
  reportMonths(state, l);
}
BENCHMARK(MonthLayoutOnly)->Unit(benchmark::kMillisecond);

void GridFillOnly(benchmark::State& state) {
  Layout l;
  l.request.Year = 2024;
  l.request.Month = 12;  // 31 days from a Sunday: all six rows
  chooseCalendarSystem(l.request, CalendarSystem::Gregorian);
  prepareMonth(l.request, l.tables, l.layout);
  for (auto _ : state) {
    for (std::int64_t i = 0; i < MonthsPerPass; ++i) {
      fillMonthGrid(l.request, l.tables, l.layout, l.grid, l.errors);
      l.takeErrors();
      benchmark::DoNotOptimize(l.grid);
    }
  }
  reportMonths(state, l);
}
BENCHMARK(GridFillOnly)->Unit(benchmark::kMillisecond);

}  // namespace
