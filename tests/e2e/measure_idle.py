#!/usr/bin/env python3
"""Prints how much processor time and memory the program uses while a
question waits: it starts the program in a private Xvfb, waits for the year
question, and reads the process's own counters over a quiet interval.

    python3 tests/e2e/measure_idle.py --program build/window/perpetual-calendar [--seconds 20]

A figure to read, not a test: nothing here passes or fails on speed.
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def cpu_seconds(stat_path):
    """User plus system time from a /proc stat file."""
    with open(stat_path) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def thread_cpu_seconds(pid):
    """Processor time of the window thread (the main thread) and of the rest,
    which is the calendar thread."""
    window = cpu_seconds(f"/proc/{pid}/task/{pid}/stat")
    return window, cpu_seconds(f"/proc/{pid}/stat") - window


def memory_kib(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the perpetual-calendar executable")
    parser.add_argument("--seconds", type=float, default=20.0, help="length of the quiet interval")
    arguments = parser.parse_args()
    os.environ["CALENDAR_PROGRAM"] = os.path.abspath(arguments.program)

    from calendar_window import CalendarWindow
    from x_server import XServer

    x = XServer()
    program = None
    try:
        program = CalendarWindow(x)
        program.wait_for_screen(["year? "], cursor=(1, 7))
        pid = program.process.pid
        start_cpu, start_time = thread_cpu_seconds(pid), time.monotonic()
        time.sleep(arguments.seconds)
        end_cpu, elapsed = thread_cpu_seconds(pid), time.monotonic() - start_time
        window, calendar = (end - start for end, start in zip(end_cpu, start_cpu))
        used = window + calendar
        print(f"idle while a question waits: {100 * used / elapsed:.2f} % of one core "
              f"({used:.2f} s of processor time in {elapsed:.1f} s; window thread "
              f"{100 * window / elapsed:.2f} %, calendar thread {100 * calendar / elapsed:.2f} %)")
        print(f"memory: {memory_kib(pid, 'VmRSS') / 1024:.1f} MB resident, "
              f"{memory_kib(pid, 'VmHWM') / 1024:.1f} MB peak")
    finally:
        if program is not None:
            program.kill()
        x.close()


if __name__ == "__main__":
    main()
