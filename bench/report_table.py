#!/usr/bin/env python3
"""Prints the table of scripts/bench.sh from the raw results it left:

    python3 bench/report_table.py build/bench/results

Each figure of the calendar beside xterm's, their ratio (calendar / xterm),
the target and whether it is met. Targets are reported, never asserted.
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

    font = screen_decoder.Font(str(pathlib.Path(__file__).resolve().parent.parent / "window" / "font_8x16.cpp"))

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


def idle_figures(lines):
    seconds = one(lines, "idle_seconds")
    if not seconds:
        return None, None
    return one(lines, "idle_context_switches") / seconds, 100 * one(lines, "idle_cpu_ns") / 1e9 / seconds


def main():
    results = pathlib.Path(sys.argv[1])
    core = core_benchmarks(results)
    calendar_start = probe_lines(results / "calendar-start.txt")
    xterm_start = probe_lines(results / "xterm-start.txt")
    calendar_session = probe_lines(results / "calendar-session.txt")
    xterm_session = probe_lines(results / "xterm-session.txt")
    runs = len(values(calendar_start, "first_frame_ms"))

    months_per_second = core["MonthLayoutAndGridFill"]["months_per_second"] if core else None
    keystroke_us = max(core[name]["real_time"] for name in
                       ("RefusedKeyOnLongTextAnswer", "TypeAndBackspaceOnLongTextAnswer",
                        "TypeAndBackspaceOnLongQuotedAnswer")) if core else None

    calendar_keys = values(calendar_session, "latency_ms")
    xterm_keys = values(xterm_session, "latency_ms")
    key_median = median(calendar_keys), median(xterm_keys)
    key_p90 = quantile(calendar_keys, 0.9), quantile(xterm_keys, 0.9)
    (calendar_wakeups, calendar_cpu), (xterm_wakeups, xterm_cpu) = idle_figures(calendar_session), \
        idle_figures(xterm_session)
    ncal_kib = one(probe_lines(results / "ncal-alone.txt"), "peak_rss_kib")
    xterm_kib = median(values(xterm_start, "peak_rss_kib"))
    memory = (median(values(calendar_start, "peak_rss_kib")),
              None if xterm_kib is None or ncal_kib is None else xterm_kib + ncal_kib)
    memory_mb = tuple(None if kib is None else kib * 1024 / 1e6 for kib in memory)
    start = median(values(calendar_start, "first_frame_ms")), median(values(xterm_start, "first_frame_ms"))

    def scaled(pair, factor):
        return None if pair[1] is None else pair[1] * factor

    n = len(calendar_keys)
    rows = [
        (f"Key-to-screen median ({n} keys: 1, BackSpace; xterm -e cat)",
         fmt(key_median[0], "ms", 2), fmt(key_median[1], "ms", 2), ratio(*key_median),
         "<= 1.0x xterm", met(within(key_median[0], scaled(key_median, 1.0)))),
        ("Key-to-screen p90",
         fmt(key_p90[0], "ms", 2), fmt(key_p90[1], "ms", 2), ratio(*key_p90),
         "<= 1.5x xterm", met(within(key_p90[0], scaled(key_p90, 1.5)))),
        ("Wake-ups while a question waits (every thread)",
         fmt(calendar_wakeups, "/s"), fmt(xterm_wakeups, "/s"), ratio(calendar_wakeups, xterm_wakeups),
         "<= 5 /s", met(within(calendar_wakeups, 5))),
        ("Processor while a question waits",
         fmt(calendar_cpu, "% core", 3), fmt(xterm_cpu, "% core", 3), ratio(calendar_cpu, xterm_cpu),
         "< 0.1 % core", met(within(calendar_cpu, 0.1, strict=True))),
        (f"Peak memory showing a month (median of {runs}; xterm -hold -e ncal + ncal)",
         fmt(memory_mb[0], "MB"), fmt(memory_mb[1], "MB"), ratio(*memory),
         "<= 1.0x xterm", met(within(memory[0], scaled(memory, 1.0)))),
        (f"Start to first frame (median of {runs}; xterm -hold -e ncal)",
         fmt(start[0], "ms"), fmt(start[1], "ms"), ratio(*start),
         "<= 0.5x xterm", met(within(start[0], scaled(start, 0.5)))),
        ("Month layout + grid fill, -4712..41220, both systems, one core",
         fmt(None if months_per_second is None else months_per_second / 1e6, "M months/s", 2), "", "",
         ">= 10 M months/s", met(None if months_per_second is None else months_per_second >= 10e6)),
        ("One keystroke on a 255-character answer (slowest kind)",
         fmt(keystroke_us, "us", 2), "", "", "< 20 us", met(within(keystroke_us, 20, strict=True))),
    ]
    header = ("Figure", "Calendar", "xterm", "Ratio", "Target", "Met")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]

    def line(r):
        return "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()

    cpu = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'"],
                         capture_output=True, text=True).stdout.strip()
    cores = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
    print()
    print(f"Figures on {cpu or 'this machine'}, {cores} cores (MB = 10^6 bytes; Ratio = calendar / xterm)")
    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))
    print()
    for program, session in (("calendar", calendar_session), ("xterm", xterm_session)):
        if not session:
            continue
        keys = [line for line in session if "latency_ms" in line]
        misses = sum(line["latency_ms"] == "none" for line in keys)
        print(f"{program}: {len(keys)} keys, {misses} without an echo within 2 s, "
              f"{int(one(session, 'spurious_changes') or 0)} gaps with a change the echo rule counted "
              f"but no key made; one capture {fmt(one(session, 'capture_ms'), 'ms', 2)} (median); "
              f"idle over {fmt(one(session, 'idle_seconds'), 's')}: "
              f"{int(one(session, 'idle_processes'))} processes, {int(one(session, 'idle_threads'))} threads, "
              f"{int(one(session, 'idle_cpu_ticks'))} clock ticks")
    if calendar_start:
        (first_ok, first_all), (month_ok, month_all) = read_back(results)
        print(f"Read back: {first_ok} of {first_all} first frames show the year question alone; "
              f"{month_ok} of {month_all} month frames show {MONTH}/{MONTH_YEAR} exactly")
    for moment in ("before", "after"):
        load = results / f"load-{moment}.txt"
        if load.exists():
            print(f"Load average {moment} the window measurements: {' '.join(load.read_text().split()[:3])}")
    unmet = [r[0] for r in rows if r[5] == "not met"]
    missing = [r[0] for r in rows if r[5] == "n/a"]
    print()
    print("Targets not met: " + ("; ".join(unmet) if unmet else "none"))
    if missing:
        print("Not measured: " + "; ".join(missing))


if __name__ == "__main__":
    main()
