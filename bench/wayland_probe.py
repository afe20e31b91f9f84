#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Measures the Wayland window under a private headless sway (the
end-to-end tests' tests/e2e/sway_server.py) and prints its figures as a
table, beside the X11 window's where a figure means the same on both.

    wayland_probe.py BUILD [--runs 5] [--idle-seconds 10]

- Start to first frame: the program (BUILD/libexec/perpetual-calendar/wayland)
  runs with libwayland's own log of its requests (WAYLAND_DEBUG=client),
  which stamps each request with the wall clock's microseconds; the time is
  from just before the program is started to its first commit of a buffer,
  the year question's frame. The log costs the program a little. Median of
  RUNS starts after one warm-up start.
- Peak memory showing a month: VmHWM once the month typed after each start
  (2024, 11, g) is on the window, read back with grim and the tests'
  decoder. Median.
- While a question waits: after one quiet second, the context switches of
  the process (wake-ups) and its threads over IDLE_SECONDS.
- Shared libraries: every file that ldd lists for the Wayland program and
  for the X11 window's (BUILD/libexec/perpetual-calendar/window); the vDSO
  is none.
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from calendar_window import FONT  # noqa: E402
from expected_screens import first_month, pad  # noqa: E402
from screen_decoder import NotPlaced, decode_rows  # noqa: E402
from sway_server import SwayServer  # noqa: E402

WAIT_SECONDS = 30
# libwayland stamps its log with the wall clock's microseconds in 32 bits.
STAMP_WRAP_MICROSECONDS = 2 ** 32


def status_of(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise KeyError(key)


def switches(pid):
    return status_of(pid, "voluntary_ctxt_switches") + status_of(pid, "nonvoluntary_ctxt_switches")


def first_commit_stamp(log):
    """The log's stamp, in microseconds, of the first commit after a buffer
    was attached; None when there is none yet."""
    attached = False
    for line in log.splitlines():
        if ".attach(wl_buffer@" in line:
            attached = True
        elif attached and ".commit()" in line and line.startswith("["):
            milliseconds = line[1:line.index("]")].strip()
            whole, _, fraction = milliseconds.partition(".")
            return int(whole) * 1000 + int(fraction)
    return None


def libraries(program):
    listed = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    return sum(1 for line in listed.splitlines() if "linux-vdso" not in line and line.strip())


class Run:
    """One start of the Wayland program on `sway`, timed to its first frame."""

    def __init__(self, sway, program):
        self.sway = sway
        self.log = tempfile.TemporaryFile()
        start = time.time_ns() // 1000 % STAMP_WRAP_MICROSECONDS
        self.process = subprocess.Popen([program], env=dict(sway.env, WAYLAND_DEBUG="client"),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log)
        deadline = time.monotonic() + WAIT_SECONDS
        stamp = None
        while stamp is None:
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.end()
                raise RuntimeError("the Wayland window showed no first frame")
            time.sleep(0.01)
            self.log.seek(0)
            stamp = first_commit_stamp(self.log.read().decode(errors="replace"))
        self.first_frame_ms = (stamp - start) % STAMP_WRAP_MICROSECONDS / 1000

    def shows(self, rows):
        """Waits until the window shows these rows."""
        expected = pad(rows)
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            windows = [w for w in self.sway.windows(self.process.pid) if w["title"] == "Untitled"]
            if windows:
                try:
                    if decode_rows(*self.sway.capture(windows[0]["rect"]), FONT, fills=True).lines == expected:
                        return
                except NotPlaced:
                    pass
            time.sleep(0.05)
        raise RuntimeError("the Wayland window never showed the month")

    def end(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10)
    arguments = parser.parse_args()
    folder = os.path.join(arguments.build, "libexec", "perpetual-calendar")
    program = os.path.join(folder, "wayland")

    sway = SwayServer()
    try:
        Run(sway, program).end()  # warm-up
        first_frames, peaks = [], []
        for _ in range(arguments.runs):
            run = Run(sway, program)
            first_frames.append(run.first_frame_ms)
            sway.type("2024", "-k", "Return", "11", "-k", "Return", "g", "-k", "Return")
            run.shows(first_month(2024, 11))
            peaks.append(status_of(run.process.pid, "VmHWM"))
            run.end()
        run = Run(sway, program)
        time.sleep(1)
        before = switches(run.process.pid)
        time.sleep(arguments.idle_seconds)
        wake_ups = (switches(run.process.pid) - before) / arguments.idle_seconds
        threads = status_of(run.process.pid, "Threads")
        run.end()
    finally:
        sway.close()

    wayland_libraries = libraries(program)
    x11 = os.path.join(folder, "window")
    x11_libraries = libraries(x11) if os.path.exists(x11) else None
    rows = [
        (f"Start to first frame (median of {arguments.runs}, logged)", f"{statistics.median(first_frames):.1f} ms",
         "", "", None),
        (f"Peak memory showing a month (median of {arguments.runs})", f"{statistics.median(peaks) / 1024:.1f} MB",
         "", "", None),
        ("Wake-ups while a question waits", f"{wake_ups:.1f} /s", "", "= 2 /s (the blink)", wake_ups <= 2.05),
        ("Threads of the process while a question waits", str(threads), "", "= 1", threads == 1),
        ("Shared libraries (ldd; the X11 window's)", str(wayland_libraries),
         "" if x11_libraries is None else str(x11_libraries), "<= the X11 window's",
         None if x11_libraries is None else wayland_libraries <= x11_libraries),
    ]
    print("| Figure (Wayland window under headless sway) | Wayland | X11 window | Target | Met |")
    print("|---|---|---|---|---|")
    for name, value, other, target, met in rows:
        print(f"| {name} | {value} | {other} | {target} | {'' if met is None else 'met' if met else 'not met'} |")


if __name__ == "__main__":
    main()
