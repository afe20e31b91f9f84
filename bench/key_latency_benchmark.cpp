// Key-to-screen latency in real time: the calendar's line input runs on a
// thread of its own against a console whose sleeps really sleep, as the window
// console's do. This thread plays the window: it pushes a key into the
// type-ahead buffer and measures the time until the calendar publishes a
// screen that shows the key's echo. Keys come at random moments relative to
// the 10 ms poll, so the figures spread over one poll interval.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "console/read_answer.h"
#include "screen/type_ahead_buffer.h"

namespace {

using Clock = std::chrono::steady_clock;

class RealTimeConsole final : public Console {
 public:
  Key takeKey() override {
    const std::lock_guard lock(mutex_);
    return buffer_.take();
  }
  bool stopRequested() override { return stop_.load(); }
  void publishScreen(const TextScreen& screen) override {
    {
      const std::lock_guard lock(mutex_);
      shown_ = screen;
      publishedAt_ = Clock::now();
    }
    published_.notify_all();
  }
  void showTextCursor(bool) override {}
  MessageBoxAnswer showMessageBox(const char*, const char*, MessageBoxButtons) override {
    return MessageBoxAnswer::Ok;
  }
  void waitForInput(int) override {
    std::unique_lock lock(mutex_);
    keyEntered_.wait(lock, [this] { return buffer_.count > 0 || stop_.load(); });
  }
  void sleepMilliseconds(int milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  [[noreturn]] void exitProcess(int) override { std::abort(); }

  // For the window side: enters a key and returns the moment it entered.
  Clock::time_point enterKey(Key key) {
    Clock::time_point entered;
    {
      const std::lock_guard lock(mutex_);
      buffer_.push(key);
      entered = Clock::now();
    }
    keyEntered_.notify_all();
    return entered;
  }
  // Waits until a published screen has `character` in the cell at row 1,
  // `column`; returns when that screen was published.
  Clock::time_point waitForCell(int column, unsigned char character) {
    std::unique_lock lock(mutex_);
    published_.wait(lock, [&] { return shown_.cells[0][column - 1].character == character; });
    return publishedAt_;
  }
  void requestStop() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    keyEntered_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable published_;
  std::condition_variable keyEntered_;
  TypeAheadBuffer buffer_;
  TextScreen shown_;
  Clock::time_point publishedAt_;
  std::atomic<bool> stop_{false};
};

double quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

// Alternately types a digit and takes it back with Backspace; each key's
// latency is measured to the first published screen showing its effect in the
// answer's first cell.
void KeyToScreenLatency(benchmark::State& state) {
  RealTimeConsole console;
  CalendarRun run(console);
  clearScreen(run.screen);
  writeText(run.screen, "year? ");
  constexpr int AnswerColumn = 7;
  std::thread calendar([&run] { readAnswer(run, AnswerKind::Number); });

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> pauseMicroseconds(0, 10'000);
  std::vector<double> latencies;
  bool digitShown = false;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    const Clock::time_point entered = console.enterKey(digitShown ? oneCodeKey(8) : oneCodeKey('1'));
    digitShown = !digitShown;
    const Clock::time_point shown = console.waitForCell(AnswerColumn, digitShown ? '1' : ' ');
    const double seconds = std::chrono::duration<double>(shown - entered).count();
    latencies.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  console.requestStop();
  calendar.join();

  state.counters["median_ms"] = quantile(latencies, 0.5) * 1e3;
  state.counters["p90_ms"] = quantile(latencies, 0.9) * 1e3;
  state.counters["max_ms"] = quantile(latencies, 1.0) * 1e3;
}
BENCHMARK(KeyToScreenLatency)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
