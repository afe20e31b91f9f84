// SPDX-License-Identifier: MIT
// Starts a program on the X display named by DISPLAY, watches the window it
// opens as a user would, and reports what it saw as key=value words, one or
// more a line, on standard output. The steps run in this order, each only
// when asked for:
//
// 1. First frame (always): the window is captured every millisecond from the
//    start until it shows what --first-frame names.
//      year-question   the year question alone (see first_frame.h)
//      settled-text    any window with ink that has not changed for a second;
//                      the first frame is the first capture identical to it
//    first_frame_ms=   start to the first such capture
//    --save-first-frame FILE writes that capture as an xwd dump.
//    Then the window gets the keyboard focus.
// 2. --idle-seconds N: after one quiet second, the counters of the program
//    and every process it started (process_counters.h) over N seconds:
//    idle_seconds= idle_context_switches= idle_cpu_ticks= clock_ticks_per_second=
//    idle_cpu_ns= idle_processes= idle_threads=
//    With --inner-program PATH, the same counters of the processes among
//    them that run PATH alone (the calendar's terminal front end inside
//    xterm): inner_idle_context_switches= inner_idle_cpu_ns=
// 3. --latency-keys N: N keys, one at a time, cycling through --keys (default
//    1,BackSpace), each after a random gap of --gap-ms MIN,MAX (default
//    150,600; MIN at least 110) from the previous echo, timed by the X
//    server's Damage events (damage_watch.h) on the window. The capture just
//    before the key is the baseline. After the key the probe sleeps until the
//    server reports damage; when the area damaged since the baseline may
//    satisfy the echo rule (--cursor-lines CELL_HEIGHT,LINES and --wider-than
//    PIXELS; echo_rule.h), one capture is taken and compared with the
//    baseline by the rule, and if it shows the echo the latency is from just
//    before the key is flushed to the server until that damage was read.
//    Otherwise (a cursor's blink) it sleeps for the next damage. No capture
//    is ever waiting while the program draws what is timed.
//    Per key: key=NAME latency_ms=    (latency_ms=none when no echo came
//    within 2 s). During each gap, after 100 ms of settling, the window is
//    captured once and damage after it is compared with that capture the
//    same way: a program that satisfies the rule on its own (a cursor blink
//    the rule fails to leave out) is counted in spurious_changes=.
//    Also seed= (of the gaps; --seed to repeat one) and capture_ms= (median
//    duration of one capture taken after damage).
// 4. --burst-keys N: after a quarter of a second of quiet, N keys cycling
//    through --keys, --burst-gap-ms apart (default 50, a fast typist's pace:
//    each key is worked off before the next comes), with no capture between
//    them, so that the X server does nothing but deliver them; a quarter of
//    a second after the last key the counters are read again.
//    burst_keys= burst_seconds= burst_context_switches= (every thread of the
//    program and of every process it started) and, with --inner-program,
//    inner_burst_context_switches=
// 5. --type KEYS: the keys (X key names, comma-separated) 20 ms apart, then
//    captures every 10 ms until none changed by the echo rule for a second.
//    --save-typed-frame FILE writes that settled capture as an xwd dump.
//    typed_settled_ms= from the first key to the settled capture.
// 6. peak_rss_kib= the program's own VmHWM, read just before it is ended.
//
// After each of steps 2 to 4 that ran, while the program still waits for an
// answer: question_threads= the entries of /proc/PID/task of the program's
// own process and, with --inner-program, inner_threads= those of the process
// that runs it (the sum, should several).
//
// --user NAME --home DIR runs the program as that user with DIR as its HOME
// (the probe itself stays root, to read the program's counters).
//
// The window watched is the largest viewable top-level window, so the display
// should be a fresh server with no other clients. The program is ended with
// SIGTERM (SIGKILL if it lingers). Exits 1 when a step cannot be measured.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_program.h"
#include "damage_watch.h"
#include "echo_rule.h"
#include "first_frame.h"
#include "keyboard.h"
#include "process_counters.h"
#include "window_capture.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void sleepMilliseconds(double milliseconds) {
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> items;
  std::istringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
  return items;
}

struct Options {
  std::string firstFrame;
  std::string firstFrameFile;
  double timeoutSeconds = 10;
  double idleSeconds = 0;
  int latencyKeys = 0;
  std::vector<std::string> keys{"1", "BackSpace"};
  int minimumGapMs = 150;
  int maximumGapMs = 600;
  unsigned seed = std::random_device{}();
  EchoRule rule;
  int burstKeys = 0;
  int burstGapMs = 50;
  std::string innerProgram;
  std::vector<std::string> typed;
  std::string typedFrameFile;
  std::string user;
  std::string home;
  char** program = nullptr;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: window_probe --first-frame year-question|settled-text [--save-first-frame FILE]\n"
               "         [--timeout-seconds N] [--idle-seconds N]\n"
               "         [--latency-keys N [--keys K,K...] [--gap-ms MIN,MAX] [--seed N]]\n"
               "         [--burst-keys N [--burst-gap-ms MS]] [--inner-program PATH]\n"
               "         [--cursor-lines CELL_HEIGHT,LINES] [--wider-than PIXELS]\n"
               "         [--type K,K... [--save-typed-frame FILE]] [--user NAME --home DIR]\n"
               "         -- program [arguments]\n");
  std::exit(2);
}

std::pair<int, int> intPair(const std::string& text) {
  const std::vector<std::string> items = splitList(text);
  if (items.size() != 2) usage();
  return {std::atoi(items[0].c_str()), std::atoi(items[1].c_str())};
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      if (i + 1 >= argc) usage();
      options.program = argv + i + 1;
      break;
    }
    if (i + 1 >= argc) usage();
    const std::string value = argv[++i];
    if (argument == "--first-frame") {
      options.firstFrame = value;
    } else if (argument == "--save-first-frame") {
      options.firstFrameFile = value;
    } else if (argument == "--timeout-seconds") {
      options.timeoutSeconds = std::atof(value.c_str());
    } else if (argument == "--idle-seconds") {
      options.idleSeconds = std::atof(value.c_str());
    } else if (argument == "--latency-keys") {
      options.latencyKeys = std::atoi(value.c_str());
    } else if (argument == "--keys") {
      options.keys = splitList(value);
    } else if (argument == "--gap-ms") {
      std::tie(options.minimumGapMs, options.maximumGapMs) = intPair(value);
    } else if (argument == "--seed") {
      options.seed = static_cast<unsigned>(std::stoul(value));
    } else if (argument == "--cursor-lines") {
      std::tie(options.rule.cellHeight, options.rule.cursorLines) = intPair(value);
    } else if (argument == "--wider-than") {
      options.rule.widerThan = std::atoi(value.c_str());
    } else if (argument == "--burst-keys") {
      options.burstKeys = std::atoi(value.c_str());
    } else if (argument == "--burst-gap-ms") {
      options.burstGapMs = std::atoi(value.c_str());
    } else if (argument == "--inner-program") {
      options.innerProgram = value;
    } else if (argument == "--type") {
      options.typed = splitList(value);
    } else if (argument == "--save-typed-frame") {
      options.typedFrameFile = value;
    } else if (argument == "--user") {
      options.user = value;
    } else if (argument == "--home") {
      options.home = value;
    } else {
      usage();
    }
  }
  if (options.program == nullptr || (options.firstFrame != "year-question" && options.firstFrame != "settled-text") ||
      options.keys.empty() || options.minimumGapMs < 110 || options.maximumGapMs < options.minimumGapMs ||
      options.burstGapMs < 1 || options.user.empty() != options.home.empty()) {
    usage();
  }
  return options;
}

// A window that vanishes between being found and being captured is normal
// while a program starts; its errors are not fatal here.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

class Probe {
 public:
  Probe(const Options& options, Display* display) : options_(options), display_(display), capture_(display) {}

  bool run() {
    program_ = startProgram(options_.program,
                            options_.user.empty() ? ProgramUser{} : programUser(options_.user, options_.home));
    const bool measured = firstFrame() && idle() && latency() && burst() && typeKeys();
    if (measured) {
      if (const std::optional<long> peak = peakResidentKib(program_)) std::printf("peak_rss_kib=%ld\n", *peak);
    }
    std::fflush(stdout);
    endProgram(program_);
    return measured;
  }

 private:
  bool fail(const char* message) {
    std::fprintf(stderr, "window_probe: %s\n", message);
    return false;
  }

  bool grab(Frame& frame) { return capture_.grab(window_, frame); }

  // The processes counted: the program's and every one it started, and
  // among them those that run --inner-program (empty without it).
  struct Counted {
    std::vector<pid_t> tree;
    std::vector<pid_t> inner;
  };

  bool counted(Counted& processes) {
    processes.tree = processTree(program_);
    if (!options_.innerProgram.empty()) {
      processes.inner = processesRunning(processes.tree, options_.innerProgram);
      if (processes.inner.empty()) return fail("no process runs the inner program");
    }
    return true;
  }

  // Threads of the program's own process (and of the inner program's),
  // while it waits for an answer.
  bool reportThreads() {
    Counted processes;
    if (!counted(processes)) return false;
    const ProcessCounters program = readCounters({program_});
    if (program.processes == 0) return fail("the program ended while a question waited");
    std::printf("question_threads=%d\n", program.threads);
    if (!options_.innerProgram.empty()) std::printf("inner_threads=%d\n", readCounters(processes.inner).threads);
    return true;
  }

  bool firstFrame() {
    const Clock::time_point start = Clock::now();
    const auto deadline = start + std::chrono::duration<double>(options_.timeoutSeconds);
    std::vector<std::pair<Clock::time_point, std::uint64_t>> changes;  // settled-text only
    Frame shot;
    while (Clock::now() < deadline) {
      if (hasEnded(program_)) return fail("the program ended before its first frame");
      const std::optional<Window> window = largestViewableWindow(display_);
      window_ = window.value_or(0);
      if (window && grab(shot)) {
        const Clock::time_point now = Clock::now();
        if (options_.firstFrame == "year-question" && showsYearQuestion(shot)) {
          return firstFrameSeen(millisecondsBetween(start, now), shot);
        }
        if (options_.firstFrame == "settled-text") {
          const std::uint64_t print = fingerprint(shot);
          if (changes.empty() || changes.back().second != print) changes.emplace_back(now, print);
          if (now - changes.back().first >= std::chrono::seconds(1) && hasInk(shot)) {
            const auto first = std::find_if(changes.begin(), changes.end(),
                                            [print](const auto& change) { return change.second == print; });
            return firstFrameSeen(millisecondsBetween(start, first->first), shot);
          }
        }
      }
      sleepMilliseconds(1);
    }
    return fail("no such first frame within the time-out");
  }

  bool firstFrameSeen(double milliseconds, const Frame& frame) {
    std::printf("first_frame_ms=%.1f\n", milliseconds);
    if (!options_.firstFrameFile.empty() && !saveXwd(frame, options_.firstFrameFile)) {
      return fail("cannot write the first frame");
    }
    focusWindow(display_, window_);
    return true;
  }

  bool idle() {
    if (options_.idleSeconds <= 0) return true;
    sleepMilliseconds(1000);
    Counted processes;
    if (!counted(processes)) return false;
    const ProcessCounters before = readCounters(processes.tree);
    const ProcessCounters innerBefore = readCounters(processes.inner);
    const Clock::time_point from = Clock::now();
    sleepMilliseconds(options_.idleSeconds * 1000);
    const ProcessCounters after = readCounters(processes.tree);
    const ProcessCounters innerAfter = readCounters(processes.inner);
    const double seconds = millisecondsBetween(from, Clock::now()) / 1000;
    if (after.processes != before.processes || after.processes == 0 || innerAfter.processes != innerBefore.processes) {
      return fail("a process of the program ended while it idled");
    }
    std::printf(
        "idle_seconds=%.3f\nidle_context_switches=%ld\nidle_cpu_ticks=%ld\nclock_ticks_per_second=%ld\n"
        "idle_cpu_ns=%lld\nidle_processes=%d\nidle_threads=%d\n",
        seconds, after.contextSwitches - before.contextSwitches, after.cpuTicks - before.cpuTicks, sysconf(_SC_CLK_TCK),
        after.cpuNanoseconds - before.cpuNanoseconds, after.processes, after.threads);
    if (!options_.innerProgram.empty()) {
      std::printf("inner_idle_context_switches=%ld\ninner_idle_cpu_ns=%lld\n",
                  innerAfter.contextSwitches - innerBefore.contextSwitches,
                  innerAfter.cpuNanoseconds - innerBefore.cpuNanoseconds);
    }
    return reportThreads();
  }

  // Waits until damage to the window, captured, differs from `baseline` by
  // the echo rule, or until `deadline`; `changedAt` is when the damage that
  // showed it was read, and stays empty at the deadline. A capture is taken
  // only when the area damaged so far may satisfy the rule. False when the
  // window cannot be captured.
  bool awaitChange(DamageWatch& damage, const Frame& baseline, Clock::time_point deadline,
                   std::optional<Clock::time_point>& changedAt) {
    changedAt.reset();
    DamagedArea damaged;
    Frame shot;
    while (const std::optional<Clock::time_point> read = damage.next(deadline, damaged)) {
      if (!mayShowChange(damaged, options_.rule)) continue;
      const Clock::time_point before = Clock::now();
      if (!grab(shot)) return false;
      captureMs_.push_back(millisecondsBetween(before, Clock::now()));
      if (showsChange(baseline, shot, options_.rule)) {
        changedAt = read;
        return true;
      }
    }
    return true;
  }

  // Waits out one gap before a key, watching for changes the program makes
  // on its own; leaves the capture to compare the key's echo with in `baseline`.
  bool gap(DamageWatch& damage, int milliseconds, Frame& baseline) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    sleepMilliseconds(100);
    damage.discard();
    Frame reference;
    std::optional<Clock::time_point> changed;
    if (!grab(reference) || !awaitChange(damage, reference, end, changed)) return false;
    if (changed) {
      ++spuriousChanges_;
      sleepMilliseconds(std::max(0.0, millisecondsBetween(Clock::now(), end)));
    }
    damage.discard();
    return grab(baseline);
  }

  bool latency() {
    if (options_.latencyKeys <= 0) return true;
    const std::vector<KeyCode> codes = keyCodes(display_, options_.keys);
    std::mt19937 random(options_.seed);
    std::uniform_int_distribution<int> gapMs(options_.minimumGapMs, options_.maximumGapMs);
    DamageWatch damage(display_, window_);
    int echoed = 0;
    Frame baseline;
    for (int k = 0; k < options_.latencyKeys; ++k) {
      const std::size_t which = static_cast<std::size_t>(k) % codes.size();
      if (!gap(damage, gapMs(random), baseline)) return fail("the window could not be captured");
      const Clock::time_point sent = Clock::now();
      sendKey(display_, codes[which]);
      std::optional<Clock::time_point> echo;
      if (!awaitChange(damage, baseline, sent + std::chrono::seconds(2), echo)) {
        return fail("the window could not be captured");
      }
      std::printf("key=%s latency_ms=", options_.keys[which].c_str());
      if (echo) {
        std::printf("%.3f\n", millisecondsBetween(sent, *echo));
        ++echoed;
      } else {
        std::printf("none\n");
      }
    }
    std::sort(captureMs_.begin(), captureMs_.end());
    std::printf("seed=%u\nspurious_changes=%d\ncapture_ms=%.3f\n", options_.seed, spuriousChanges_,
                captureMs_.empty() ? 0.0 : captureMs_[captureMs_.size() / 2]);
    return (echoed > 0 || fail("no key showed an echo")) && reportThreads();
  }

  // Counts what the program's threads do for each key: every key wakes at
  // least one of them, and each hand-over between threads (or to another
  // process, as xterm's to cat) adds a context switch.
  bool burst() {
    if (options_.burstKeys <= 0) return true;
    const std::vector<KeyCode> codes = keyCodes(display_, options_.keys);
    sleepMilliseconds(250);
    Counted processes;
    if (!counted(processes)) return false;
    const ProcessCounters before = readCounters(processes.tree);
    const ProcessCounters innerBefore = readCounters(processes.inner);
    const Clock::time_point from = Clock::now();
    for (int k = 0; k < options_.burstKeys; ++k) {
      if (k > 0) sleepMilliseconds(options_.burstGapMs);
      sendKey(display_, codes[static_cast<std::size_t>(k) % codes.size()]);
    }
    sleepMilliseconds(250);
    const ProcessCounters after = readCounters(processes.tree);
    const ProcessCounters innerAfter = readCounters(processes.inner);
    if (after.processes != before.processes || after.processes == 0 || innerAfter.processes != innerBefore.processes) {
      return fail("a process of the program ended during the burst of keys");
    }
    std::printf("burst_keys=%d\nburst_seconds=%.3f\nburst_context_switches=%ld\n", options_.burstKeys,
                millisecondsBetween(from, Clock::now()) / 1000, after.contextSwitches - before.contextSwitches);
    if (!options_.innerProgram.empty()) {
      std::printf("inner_burst_context_switches=%ld\n", innerAfter.contextSwitches - innerBefore.contextSwitches);
    }
    return reportThreads();
  }

  bool typeKeys() {
    if (options_.typed.empty()) return true;
    const std::vector<KeyCode> codes = keyCodes(display_, options_.typed);
    const Clock::time_point start = Clock::now();
    for (const KeyCode code : codes) {
      sendKey(display_, code);
      sleepMilliseconds(20);
    }
    Frame last;
    Frame shot;
    if (!grab(last)) return fail("the window could not be captured");
    Clock::time_point lastChange = Clock::now();
    const auto deadline = lastChange + std::chrono::duration<double>(options_.timeoutSeconds);
    while (Clock::now() - lastChange < std::chrono::seconds(1)) {
      if (Clock::now() > deadline) return fail("the window did not settle after the typed keys");
      sleepMilliseconds(10);
      if (!grab(shot)) return fail("the window could not be captured");
      if (showsChange(last, shot, options_.rule)) {
        lastChange = Clock::now();
        std::swap(last, shot);
      }
    }
    std::printf("typed_settled_ms=%.1f\n", millisecondsBetween(start, lastChange));
    if (!options_.typedFrameFile.empty() && !saveXwd(last, options_.typedFrameFile)) {
      return fail("cannot write the typed frame");
    }
    return true;
  }

  const Options& options_;
  Display* display_;
  WindowCapture capture_;
  pid_t program_ = 0;
  Window window_ = 0;
  int spuriousChanges_ = 0;
  std::vector<double> captureMs_;  // captures taken after damage
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_probe: cannot open the display\n");
    return 2;
  }
  struct Extension {
    const char* name;
    bool (*has)(Display*);
  };
  for (const Extension& extension :
       {Extension{"MIT-SHM", hasShm}, Extension{"DAMAGE", hasDamage}, Extension{"XTEST", hasXTest}}) {
    if (!extension.has(display)) {
      std::fprintf(stderr, "window_probe: the display has no %s\n", extension.name);
      return 2;
    }
  }
  XSetErrorHandler(ignoreXError);
  // The window of a program measured just before may take a moment to go.
  for (int i = 0; largestViewableWindow(display); ++i) {
    if (i == 200) {
      std::fprintf(stderr, "window_probe: the display already shows a window\n");
      return 2;
    }
    sleepMilliseconds(10);
  }
  bool measured = false;
  {
    Probe probe(options, display);  // detaches its shared memory from the display
    measured = probe.run();
  }
  XCloseDisplay(display);
  return measured ? 0 : 1;
}
