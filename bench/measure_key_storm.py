#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints what a storm of keys costs the program: it starts the program in a
private Xvfb, waits for the year question, presses KEYS random keys through
XTEST at the server's full speed, and reads the process's own counters until
its program's thread is idle again; then it checks that the program still waits
at the year question and answers it normally. With --held-up the program is
stopped (SIGSTOP) while the keys are sent and goes on once all are sent, so
that it finds the whole storm waiting, as behind a box or on a busy machine.

    python3 bench/measure_key_storm.py --program build/test/perpetual-calendar [--keys 45000] [--held-up]

A figure to read, not a test: nothing here passes or fails on speed.
"""

import argparse
import os
import signal
import sys
import time

sys.dont_write_bytecode = True
# The end-to-end tests' drivers of the programs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

# The program's thread counts as busy in a sampling step in which it ran for
# more than this share of the step; the cursor blink costs far less.
BUSY_SHARE = 0.2
STEP_SECONDS = 0.01
QUIET_SECONDS = 1.0


def run_seconds(pid, tid):
    """Time on a processor of one thread, from the scheduler's own counter."""
    with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
        return int(stat.read().split()[0]) / 1e9


def process_run_seconds(pid):
    return sum(run_seconds(pid, tid) for tid in os.listdir(f"/proc/{pid}/task"))


def memory_kib(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def wait_until_window_thread_idle(pid):
    """The moment the program's thread was last busy, once it has been quiet
    for QUIET_SECONDS."""
    last_busy = time.monotonic()
    previous = run_seconds(pid, pid)
    while time.monotonic() - last_busy < QUIET_SECONDS:
        time.sleep(STEP_SECONDS)
        now, used = time.monotonic(), run_seconds(pid, pid)
        if used - previous > BUSY_SHARE * STEP_SECONDS:
            last_busy = now
        previous = used
    return last_busy


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the perpetual-calendar executable")
    parser.add_argument("--keys", type=int, default=45000, help="how many keys the storm has")
    parser.add_argument("--seed", type=int, default=1, help="draws the storm's keys")
    parser.add_argument("--held-up", action="store_true", help="stop the program while the keys are sent")
    arguments = parser.parse_args()
    os.environ["CALENDAR_PROGRAM"] = os.path.abspath(arguments.program)

    from calendar_window import CalendarWindow
    from expected_screens import YEAR_QUESTION
    from key_storm import storm, typed_length, wait_until_settled
    from x_server import XServer

    x = XServer()
    program = None
    try:
        program = CalendarWindow(x)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        pid = program.process.pid
        keys = storm(arguments.keys, arguments.seed)
        resident_before = memory_kib(pid, "VmRSS")
        window_before, process_before = run_seconds(pid, pid), process_run_seconds(pid)
        if arguments.held_up:
            os.kill(pid, signal.SIGSTOP)
        start = time.monotonic()
        program.press_keys_at_full_speed(keys)
        sent = time.monotonic()
        if arguments.held_up:
            os.kill(pid, signal.SIGCONT)
        idle = wait_until_window_thread_idle(pid)
        window_used = run_seconds(pid, pid) - window_before
        process_used = process_run_seconds(pid) - process_before
        print(f"{len(keys)} keys sent in {sent - start:.2f} s{' to the stopped program' if arguments.held_up else ''}; "
              f"program's thread idle {max(0.0, idle - sent):.2f} s after the last key was sent"
              f"{' and the program went on' if arguments.held_up else ''}")
        print(f"processor time: program's thread {window_used:.2f} s "
              f"({1e6 * window_used / len(keys):.1f} us a key), whole process {process_used:.2f} s")
        print(f"memory: {resident_before / 1024:.1f} MB resident before, "
              f"{memory_kib(pid, 'VmRSS') / 1024:.1f} MB after, {memory_kib(pid, 'VmHWM') / 1024:.1f} MB peak")

        lines, cursor = wait_until_settled(program)
        length = typed_length(YEAR_QUESTION, lines, cursor)
        if program.process.poll() is not None or length is None:
            shown = "\n".join(line.rstrip() for line in lines if line.strip())
            print(f"NOT at the year question any more:\n{shown}")
            return 1
        program.keys(*["BackSpace"] * length, "2", "0", "2", "4", "Return")
        program.wait_for_screen([YEAR_QUESTION + "2024", "month(1-12)? "], cursor=(2, 14))
        print(f"still at the year question ({length} characters typed by the storm), and it answers")
        return 0
    finally:
        if program is not None:
            program.kill()
        x.close()


if __name__ == "__main__":
    sys.exit(main())
