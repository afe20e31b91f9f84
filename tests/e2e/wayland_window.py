# SPDX-License-Identifier: MIT
"""Drives the real program's Wayland window under a private headless sway
(sway_server.py): starts it, types with wtype, reads its screen back from
grim's captures, and watches it end."""

import os
import subprocess
import tempfile
import time

from calendar_window import FONT, PROGRAM, TITLE, ProgramRun, ReportBoxView
from expected_screens import pad
from screen_decoder import NotPlaced, decode_rows
from sway_server import POLL_SECONDS, WAIT_SECONDS, SwayServer

# The Wayland window's own program, beside the launcher in the build.
WAYLAND_PROGRAM = os.path.join(os.path.dirname(os.path.abspath(PROGRAM)), "libexec", "perpetual-calendar",
                               "wayland")


class WaylandCalendar(ProgramRun):
    """One run of the program on `sway`; the Wayland program itself unless
    `program` names another (the launcher)."""

    def __init__(self, sway: SwayServer, args=(), env=None, program=WAYLAND_PROGRAM):
        self.sway = sway
        self.output_file = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program, *args], env=env or sway.env, stdin=subprocess.DEVNULL,
                                        stdout=self.output_file, stderr=self.output_file, start_new_session=True)
        self.window = self.wait_for_window(TITLE)

    def wait_for_window(self, title, gone=False):
        """This run's toplevel with this title, once shown (sway's record of
        it); with `gone`, waits until there is none and returns None."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            found = [window for window in self.sway.windows(self.process.pid) if window["title"] == title]
            if gone and not found:
                return None
            if found and not gone and found[0]["rect"][2] > 0:
                return found[0]
            if self.process.poll() is not None and not gone:
                break
            time.sleep(POLL_SECONDS)
        self.kill()
        raise AssertionError(f"the window {title!r} did not {'go' if gone else 'appear'}")

    def keys(self, *arguments):
        """One wtype call (text, -k KEY, -M MOD, ...): one burst of keys, with
        a keymap of its own."""
        self.sway.type(*arguments)

    def capture(self):
        self.window = self.wait_for_window(TITLE)
        return decode_rows(*self.sway.capture(self.window["rect"]), FONT, fills=True)

    def wait_for_screen(self, rows, scale=None):
        """Waits until the window shows exactly these 25 rows, at this whole
        scale of its buffer's pixels when `scale` is given."""
        expected = pad(rows)
        deadline = time.monotonic() + WAIT_SECONDS
        screen = None
        misplaced = None
        while time.monotonic() < deadline:
            try:
                screen = self.capture()
                misplaced = None
            except NotPlaced as error:
                misplaced = error
                time.sleep(POLL_SECONDS)
                continue
            if screen.lines == expected and scale in (None, screen.scale):
                return screen
            time.sleep(POLL_SECONDS)
        if screen is None or misplaced is not None:
            raise AssertionError(f"the window does not show the screen in place: {misplaced}")
        shown = "\n".join(f"{i + 1:2}|{line.rstrip()}" for i, line in enumerate(screen.lines))
        raise AssertionError(f"the window shows (scale {screen.scale}):\n{shown}")

    def wait_for_row(self, row, text):
        """Waits until this row (from 1) of the window starts with `text`;
        returns the screen."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            try:
                screen = self.capture()
                if screen.lines[row - 1].startswith(text):
                    return screen
            except NotPlaced:
                pass
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"row {row} never showed {text!r}")

    def wait_for_box(self, title, text, buttons, scale=1):
        """Waits until this run shows a report box with this title, text and
        buttons ([(label, focused)]); returns its toplevel."""
        deadline = time.monotonic() + WAIT_SECONDS
        seen = None
        while time.monotonic() < deadline:
            box = self.wait_for_window(title)
            try:
                seen = ReportBoxView(self.sway.capture(box["rect"]), scale)
            except (NotPlaced, IndexError) as error:
                seen = error
                time.sleep(POLL_SECONDS)
                continue
            if (seen.title, seen.text, seen.buttons) == (title, text, buttons):
                return box
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"no box {title!r} with {text} and {buttons}; last seen:\n{seen}")
