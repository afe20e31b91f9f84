#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the table of scripts/bench-windows.sh from the raw results it left:

    python3 bench/windows_table.py build/bench/windows-results

The Windows window's program under wine beside the floor under the same
wine (bench/win32_floor: the least a Win32 program does for a key): start to
first frame and key to screen (median and 95th percentile), and their ratios;
then the program file's size and the DLLs it imports. Reported, never
asserted.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
from report_table import fmt, median, probe_lines, quantile, ratio, values  # noqa: E402

MOST_BYTES = 1024 * 1024


def main():
    results = pathlib.Path(sys.argv[1])
    calendar_start = values(probe_lines(results / "calendar-start.txt"), "first_frame_ms")
    floor_start = values(probe_lines(results / "floor-start.txt"), "first_frame_ms")
    calendar_keys = values(probe_lines(results / "calendar-keys.txt"), "latency_ms")
    floor_keys = values(probe_lines(results / "floor-keys.txt"), "latency_ms")
    rows = [
        ("start to first frame, median", median(calendar_start), median(floor_start)),
        ("key to screen, median", median(calendar_keys), median(floor_keys)),
        ("key to screen, 95th percentile", quantile(calendar_keys, 0.95), quantile(floor_keys, 0.95)),
    ]
    print(f"{'under wine':34} {'calendar':>11} {'floor':>11} {'ratio':>7}")
    for name, calendar, floor in rows:
        print(f"{name:34} {fmt(calendar, 'ms'):>11} {fmt(floor, 'ms'):>11} {ratio(calendar, floor):>7}")
    print(f"(starts: {len(calendar_start)} and {len(floor_start)}; keys: {len(calendar_keys)} and {len(floor_keys)})")
    size = int((results / "exe-size.txt").read_text())
    verdict = "met" if size <= MOST_BYTES else "not met"
    print(f"perpetual-calendar.exe: {size} bytes ({size / MOST_BYTES:.2f} MiB; at most 1 MiB: {verdict})")
    print("imports: " + ", ".join((results / "exe-imports.txt").read_text().split()))


if __name__ == "__main__":
    main()
