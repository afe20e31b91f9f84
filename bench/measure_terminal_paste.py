#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints what a long paste costs the program in a terminal, beside cat: each
runs in a tmux pane of its own (80x25), the program at its year question and
cat in raw mode writing to /dev/null; BYTES of text are pasted at once, and
the processor time of the process (all its threads, from the scheduler's own
counters) is read until it has been idle for a while. Then Ctrl+C is sent
right behind a second paste of the same length, and the time until each
has ended is printed (cat ends by the SIGINT of its terminal).

    python3 bench/measure_terminal_paste.py --program build/test/perpetual-calendar [--bytes 1048576]

A figure to read, not a test: nothing here passes or fails on speed.
"""

import argparse
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
# The end-to-end tests' drivers of the programs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import calendar_terminal  # noqa: E402
from calendar_terminal import CalendarTerminal  # noqa: E402
from expected_screens import YEAR_QUESTION  # noqa: E402

QUIET_SECONDS = 0.5
STEP_SECONDS = 0.01
LINE = "the quick brown fox jumps over the lazy dog 0123456789 ==\n"


def processor_seconds(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
            total += int(stat.read().split()[0])
    return total / 1e9


def cost_of_paste(terminal, pid, text):
    """Processor seconds that pid spent on the paste, once it is idle again."""
    before = processor_seconds(pid)
    terminal.paste(text)
    last, quiet_since = before, time.monotonic()
    while time.monotonic() - quiet_since < QUIET_SECONDS:
        time.sleep(STEP_SECONDS)
        now = processor_seconds(pid)
        if now - last > STEP_SECONDS * 0.05:
            quiet_since = time.monotonic()
        last = now
    return last - before


def program_pid(terminal):
    """The process the pane's shell started."""
    deadline = time.monotonic() + calendar_terminal.WAIT_SECONDS
    while time.monotonic() < deadline:
        children = subprocess.run(["pgrep", "-P", str(terminal.pid)], capture_output=True, text=True).stdout.split()
        if children:
            return int(children[0])
        time.sleep(STEP_SECONDS)
    raise RuntimeError("nothing started in the pane")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--bytes", type=int, default=1 << 20)
    arguments = parser.parse_args()
    calendar_terminal.PROGRAM = arguments.program
    text = LINE * (arguments.bytes // len(LINE))

    cat = CalendarTerminal(shell=True)
    try:
        cat.wait_for_pane(["$"], cursor=(1, 3), alternate=False)
        # Raw, but Ctrl+C still a signal, which ends cat.
        cat.type_text("stty raw -echo isig; exec cat > /dev/null")
        cat.keys("Enter")
        time.sleep(0.5)
        cat_seconds = cost_of_paste(cat, cat.pid, text)
        cat.paste(text)
        sent = time.monotonic()
        cat.keys("C-c")
        cat_stop = cat.wait_for_end() - sent
    finally:
        cat.close()

    program = CalendarTerminal()
    try:
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        program_seconds = cost_of_paste(program, program.pid, text)
        program.paste(text)
        sent = time.monotonic()
        program.keys("C-c")
        program_stop = program.wait_for_end() - sent
        status = program.wait_for_exit()
    finally:
        program.close()

    size = len(text)
    print(f"paste of {size} bytes, processor time of the reading process:")
    print(f"  program  {program_seconds * 1000:8.1f} ms  {program_seconds / size * 1e9:7.1f} ns per byte")
    print(f"  cat      {cat_seconds * 1000:8.1f} ms  {cat_seconds / size * 1e9:7.1f} ns per byte")
    print("Ctrl+C right behind a second paste, until the process has ended:")
    print(f"  program  {program_stop * 1000:8.1f} ms  (status {status})")
    print(f"  cat      {cat_stop * 1000:8.1f} ms  (SIGINT from the terminal)")


if __name__ == "__main__":
    main()
