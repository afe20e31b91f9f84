#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times printing a year, start-up included, side by side with ncal -y:

    python3 bench/print_timing.py RUNS PROGRAM YEAR > results/print-year.txt

Each run is one process started with posix_spawn, its standard output
/dev/null, timed from the spawn to its exit as reaped by wait4, which also
gives its processor time. The two commands take turns, so that both run
under the same load from elsewhere. One line a run:
program=calendar|ncal wall_ms=... cpu_ms=... status=...
"""

import os
import sys
import time


def timed_run(command):
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter_ns()
        pid = os.posix_spawn(command[0], command, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, null, 1)])
        _, status, usage = os.wait4(pid, 0)
        wall_ns = time.perf_counter_ns() - start
    finally:
        os.close(null)
    return wall_ns / 1e6, (usage.ru_utime + usage.ru_stime) * 1e3, os.waitstatus_to_exitcode(status)


def main():
    runs, program, year = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    commands = {"calendar": [program, year], "ncal": ["/usr/bin/ncal", "-y", year]}
    for command in commands.values():
        timed_run(command)  # warm-up: the files in the page cache for both
    for _ in range(runs):
        for name, command in commands.items():
            wall_ms, cpu_ms, status = timed_run(command)
            print(f"program={name} wall_ms={wall_ms:.3f} cpu_ms={cpu_ms:.3f} status={status}")


if __name__ == "__main__":
    main()
