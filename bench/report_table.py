#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the table of scripts/bench.sh from the raw results it left:

    python3 bench/report_table.py build/bench/results

Each figure of the calendar beside xterm's (and, for keys, beside the floor:
the least an X client can do for a key), the ratio of the calendar's to the
figure its target names, the target and whether it is met; the terminal front
end's own figures (it runs inside xterm) with their targets alone. Targets are
reported, never asserted.
"""

import json
import math
import pathlib
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

MONTH_YEAR, MONTH = 2024, 11


def probe_lines(path):
    """The probe's report: one dict of key=value words a line."""
    if not path.exists():
        return []
    return [dict(word.split("=", 1) for word in line.split()) for line in path.read_text().splitlines()]


def values(lines, key):
    return [float(line[key]) for line in lines if key in line and line[key] != "none"]


def one(lines, key):
    found = values(lines, key)
    return found[0] if found else None


def median(found):
    return statistics.median(found) if found else None


def quantile(found, q):
    """Nearest rank: the smallest value with at least q of all at or below it."""
    if not found:
        return None
    ordered = sorted(found)
    return ordered[max(0, math.ceil(q * len(ordered)) - 1)]


def shared_libraries(path):
    """The files an ldd listing names (the vDSO has none), and those of them
    that are SDL's."""
    if not path.exists():
        return None, []
    named = [line.split()[0] for line in path.read_text().splitlines()
             if "=>" in line or line.strip().startswith("/")]
    return len(named), [name for name in named if "sdl" in name.lower()]


def core_benchmarks(results):
    path = results / "core.json"
    if not path.exists():
        return {}
    found = {}
    for b in json.loads(path.read_text())["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            found[b["run_name"]] = b
    return found


def read_back(results):
    """How many first frames show the year question alone, and how many month
    frames show the first month, as the end-to-end tests' decoder reads them."""
    import expected_screens as screens
    import screen_decoder

    font = screen_decoder.Font(str(pathlib.Path(__file__).resolve().parent.parent / "screen" / "font_8x16.cpp"))

    def screen_lines(path):
        try:
            return [line.rstrip() for line in screen_decoder.decode(path.read_bytes(), font).lines]
        except ValueError:
            return None

    def count(pattern, expected):
        frames = sorted(results.glob(pattern))
        return sum(screen_lines(frame) == expected for frame in frames), len(frames)

    def padded(rows):
        return [row.rstrip() for row in rows] + [""] * (25 - len(rows))

    month = (screens.questions(str(MONTH_YEAR), str(MONTH), "g") + screens.gregorian_month(MONTH_YEAR, MONTH)
             + [screens.NAVIGATION_QUESTION])
    return count("calendar-first-frame-*.xwd", padded([screens.YEAR_QUESTION])), \
        count("calendar-month-*.xwd", padded(month))


def fmt(value, unit, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f} {unit}"


def ratio(a, b):
    if a is None or b is None:
        return "n/a"
    if b == 0:
        return "-" if a == 0 else "inf"
    return f"{a / b:.2f}x"


def met(ok):
    return "n/a" if ok is None else ("met" if ok else "not met")


def within(value, limit, strict=False):
    if value is None or limit is None:
        return None
    return value < limit if strict else value <= limit


def idle_figures(lines, prefix=""):
    """Wake-ups a second and processor share (% of one core) over the idle
    interval: of every process counted, or with prefix "inner_" of the
    calendar's process alone inside xterm."""
    seconds = one(lines, "idle_seconds")
    switches, cpu_ns = one(lines, prefix + "idle_context_switches"), one(lines, prefix + "idle_cpu_ns")
    if not seconds or switches is None or cpu_ns is None:
        return None, None
    return switches / seconds, 100 * cpu_ns / 1e9 / seconds


def switches_per_key(lines, prefix=""):
    """Context switches of every thread counted over all the bursts of a
    session file, divided by the keys of those bursts."""
    keys = sum(values(lines, "burst_keys"))
    return sum(values(lines, prefix + "burst_context_switches")) / keys if keys else None


def most_threads(lines, key):
    """The most threads seen at any reading while a question waited."""
    found = values(lines, key)
    return max(found) if found else None


def main():
    results = pathlib.Path(sys.argv[1])
    core = core_benchmarks(results)
    calendar_start = probe_lines(results / "calendar-start.txt")
    xterm_start = probe_lines(results / "xterm-start.txt")
    calendar_session = probe_lines(results / "calendar-session.txt")
    xterm_session = probe_lines(results / "xterm-session.txt")
    terminal_session = probe_lines(results / "terminal-session.txt")
    floor_session = probe_lines(results / "floor-session.txt")
    # Fullscreen at scale 2 and filled at 1.9, keys timed alike.
    whole_keys = values(probe_lines(results / "calendar-scale-2.txt"), "latency_ms")
    filled_keys = values(probe_lines(results / "calendar-scale-1.9.txt"), "latency_ms")
    runs = len(values(calendar_start, "first_frame_ms"))

    months_per_second = core["MonthLayoutAndGridFill"]["months_per_second"] if core else None
    keystroke_us = max(core[name]["real_time"] for name in
                       ("RefusedKeyOnLongTextAnswer", "TypeAndBackspaceOnLongTextAnswer",
                        "TypeAndBackspaceOnLongQuotedAnswer")) if core else None

    calendar_keys = values(calendar_session, "latency_ms")
    xterm_keys = values(xterm_session, "latency_ms")
    floor_keys = values(floor_session, "latency_ms")
    key_median = median(calendar_keys), median(xterm_keys)
    floor_median = median(floor_keys)
    key_p90 = quantile(calendar_keys, 0.9), quantile(xterm_keys, 0.9)
    floor_p90 = quantile(floor_keys, 0.9)
    (calendar_wakeups, calendar_cpu), (xterm_wakeups, xterm_cpu) = idle_figures(calendar_session), \
        idle_figures(xterm_session)
    terminal_wakeups, terminal_cpu = idle_figures(terminal_session, "inner_")
    per_key = switches_per_key(calendar_session), switches_per_key(xterm_session)
    floor_per_key = switches_per_key(floor_session)
    terminal_per_key = switches_per_key(terminal_session, "inner_")
    threads = most_threads(calendar_session, "question_threads"), most_threads(xterm_session, "question_threads")
    floor_threads = most_threads(floor_session, "question_threads")
    (calendar_libraries, calendar_sdl), (xterm_libraries, _) = \
        shared_libraries(results / "calendar-libraries.txt"), shared_libraries(results / "xterm-libraries.txt")
    terminal_threads = most_threads(terminal_session, "inner_threads")
    burst_keys = int(sum(values(calendar_session, "burst_keys")))
    terminal_burst_keys = int(sum(values(terminal_session, "burst_keys")))
    ncal_kib = one(probe_lines(results / "ncal-alone.txt"), "peak_rss_kib")
    xterm_kib = median(values(xterm_start, "peak_rss_kib"))
    memory = (median(values(calendar_start, "peak_rss_kib")),
              None if xterm_kib is None or ncal_kib is None else xterm_kib + ncal_kib)
    memory_mb = tuple(None if kib is None else kib * 1024 / 1e6 for kib in memory)
    start = median(values(calendar_start, "first_frame_ms")), median(values(xterm_start, "first_frame_ms"))
    prints = probe_lines(results / "print-year.txt")
    printed = {name: [line for line in prints if line["program"] == name and line["status"] == "0"]
               for name in ("calendar", "ncal")}
    print_wall = tuple(median(values(printed[name], "wall_ms")) for name in ("calendar", "ncal"))
    print_cpu = tuple(median(values(printed[name], "cpu_ms")) for name in ("calendar", "ncal"))

    def scaled(pair, factor):
        return None if pair[1] is None else pair[1] * factor

    def count(value):
        return "n/a" if value is None else str(int(value))

    def one_thread(value):
        return met(None if value is None else value == 1)

    def exactly(value, wanted):
        """Equal as shown, to one decimal."""
        return None if value is None else round(value, 1) == wanted

    def libraries_met():
        return None if calendar_libraries is None else calendar_libraries <= 12 and not calendar_sdl

    n = len(calendar_keys)
    sdl = f" ({', '.join(calendar_sdl)})" if calendar_sdl else ""
    # Figure, calendar, xterm, floor, ratio (calendar / what the target
    # names), target, met.
    rows = [
        (f"Key-to-screen median, Damage ({n} keys: 1, BackSpace; xterm -e cat)",
         fmt(key_median[0], "ms", 2), fmt(key_median[1], "ms", 2), fmt(floor_median, "ms", 2), ratio(*key_median),
         "<= 0.55x xterm", met(within(key_median[0], scaled(key_median, 0.55)))),
        ("Key-to-screen median beside the floor",
         fmt(key_median[0], "ms", 2), "", fmt(floor_median, "ms", 2), ratio(key_median[0], floor_median),
         "<= 1.15x floor", met(within(key_median[0], None if floor_median is None else floor_median * 1.15))),
        ("Key-to-screen p90",
         fmt(key_p90[0], "ms", 2), fmt(key_p90[1], "ms", 2), fmt(floor_p90, "ms", 2), ratio(*key_p90),
         "<= 1.0x xterm", met(within(key_p90[0], scaled(key_p90, 1.0)))),
        (f"Key-to-screen median, fullscreen at scale 2, 1280x800 ({len(whole_keys)} keys)",
         fmt(median(whole_keys), "ms", 2), "", "", "", "", ""),
        (f"Key-to-screen median, fullscreen filled at 1.9, 1216x760 ({len(filled_keys)} keys)",
         fmt(median(filled_keys), "ms", 2), "", "", ratio(median(filled_keys), median(whole_keys)),
         "<= 1.1x scale 2", met(within(median(filled_keys), None if median(whole_keys) is None
                                       else median(whole_keys) * 1.1))),
        (f"Context switches per key, every thread ({burst_keys} keys 50 ms apart; xterm + cat)",
         fmt(per_key[0], "/key", 2), fmt(per_key[1], "/key", 2), fmt(floor_per_key, "/key", 2), ratio(*per_key),
         "<= 2.0 /key", met(within(per_key[0], 2.0))),
        ("Threads of the process while a question waits (most seen)",
         count(threads[0]), count(threads[1]), count(floor_threads), "", "= 1", one_thread(threads[0])),
        ("Wake-ups while a question waits (every thread)",
         fmt(calendar_wakeups, "/s"), fmt(xterm_wakeups, "/s"), "", ratio(calendar_wakeups, xterm_wakeups),
         "= 2 /s (the blink)", met(exactly(calendar_wakeups, 2.0))),
        ("Processor while a question waits",
         fmt(calendar_cpu, "% core", 3), fmt(xterm_cpu, "% core", 3), "", ratio(calendar_cpu, xterm_cpu),
         "< 0.05 % core", met(within(calendar_cpu, 0.05, strict=True))),
        ("Shared libraries of the window's program (ldd; xterm)",
         count(calendar_libraries) + sdl, count(xterm_libraries), "", ratio(calendar_libraries, xterm_libraries),
         "<= 12, no SDL", met(libraries_met())),
        ("--terminal in xterm: threads while a question waits (most seen)",
         count(terminal_threads), "", "", "", "= 1", one_thread(terminal_threads)),
        (f"--terminal in xterm: context switches per key, its process ({terminal_burst_keys} keys)",
         fmt(terminal_per_key, "/key", 2), "", "", "", "<= 2.5 /key", met(within(terminal_per_key, 2.5))),
        ("--terminal in xterm: wake-ups while a question waits, its process",
         fmt(terminal_wakeups, "/s"), "", "", "", "<= 2 /s", met(within(terminal_wakeups, 2))),
        ("--terminal in xterm: processor while a question waits, its process",
         fmt(terminal_cpu, "% core", 3), "", "", "", "< 0.05 % core",
         met(within(terminal_cpu, 0.05, strict=True))),
        (f"Peak memory showing a month (median of {runs}; xterm -hold -e ncal + ncal)",
         fmt(memory_mb[0], "MB"), fmt(memory_mb[1], "MB"), "", ratio(*memory),
         "<= 0.4x xterm", met(within(memory[0], scaled(memory, 0.4)))),
        (f"Start to first frame (median of {runs}; xterm -hold -e ncal)",
         fmt(start[0], "ms"), fmt(start[1], "ms"), "", ratio(*start),
         "<= 0.15x xterm", met(within(start[0], scaled(start, 0.15)))),
        (f"Print a year, start to exit (median of {len(printed['calendar'])}; ncal -y)",
         fmt(print_wall[0], "ms", 2), fmt(print_wall[1], "ms", 2), "", ratio(*print_wall),
         "<= 1.0x ncal -y", met(within(print_wall[0], scaled(print_wall, 1.0)))),
        ("Print a year, processor time (median; ncal -y)",
         fmt(print_cpu[0], "ms", 2), fmt(print_cpu[1], "ms", 2), "", ratio(*print_cpu), "", ""),
        ("Month layout + grid fill, -4712..41220, both systems, one core",
         fmt(None if months_per_second is None else months_per_second / 1e6, "M months/s", 2), "", "", "",
         ">= 10 M months/s", met(None if months_per_second is None else months_per_second >= 10e6)),
        ("One keystroke on a 255-character answer (slowest kind)",
         fmt(keystroke_us, "us", 2), "", "", "", "< 20 us", met(within(keystroke_us, 20, strict=True))),
    ]
    header = ("Figure", "Calendar", "xterm", "Floor", "Ratio", "Target", "Met")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]

    def line(r):
        return "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()

    cpu = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'"],
                         capture_output=True, text=True).stdout.strip()
    cores = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
    print()
    print(f"Figures on {cpu or 'this machine'}, {cores} cores (MB = 10^6 bytes; "
          f"Floor = one 16x16 image put per key; Ratio = calendar / what the target names)")
    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))
    print()
    for program, session in (("calendar", calendar_session), ("xterm", xterm_session), ("floor", floor_session)):
        if not session:
            continue
        keys = [line for line in session if "latency_ms" in line]
        misses = sum(line["latency_ms"] == "none" for line in keys)
        idle = "" if one(session, "idle_seconds") is None else (
            f"; idle over {fmt(one(session, 'idle_seconds'), 's')}: "
            f"{int(one(session, 'idle_processes'))} processes, {int(one(session, 'idle_threads'))} threads, "
            f"{int(one(session, 'idle_cpu_ticks'))} clock ticks")
        print(f"{program}: {len(keys)} keys, {misses} without an echo within 2 s, "
              f"{int(one(session, 'spurious_changes') or 0)} gaps with a change the echo rule counted "
              f"but no key made; one capture after damage {fmt(one(session, 'capture_ms'), 'ms', 2)} (median)"
              + idle)
    if terminal_session:
        together = switches_per_key(terminal_session)
        print(f"terminal front end: xterm and the calendar together "
              f"{fmt(together, 'context switches per key', 2)}, {fmt(idle_figures(terminal_session)[0], 'wake-ups/s')} "
              f"while the question waits; {int(one(terminal_session, 'idle_threads'))} threads in "
              f"{int(one(terminal_session, 'idle_processes'))} processes")
    if calendar_start:
        (first_ok, first_all), (month_ok, month_all) = read_back(results)
        print(f"Read back: {first_ok} of {first_all} first frames show the year question alone; "
              f"{month_ok} of {month_all} month frames show {MONTH}/{MONTH_YEAR} exactly")
    for moment in ("before", "after"):
        load = results / f"load-{moment}.txt"
        if load.exists():
            print(f"Load average {moment} the window measurements: {' '.join(load.read_text().split()[:3])}")
    unmet = [r[0] for r in rows if r[-1] == "not met"]
    missing = [r[0] for r in rows if r[-1] == "n/a"]
    print()
    print("Targets not met: " + ("; ".join(unmet) if unmet else "none"))
    if missing:
        print("Not measured: " + "; ".join(missing))


if __name__ == "__main__":
    main()
