# SPDX-License-Identifier: MIT
"""The Windows program's window under wine (tests/windows/wine.py), on a
private Xvfb with a window manager, as a user at Windows would have it.

Each session has a wine prefix of its own, a copy of the shared one that
wine.prepare() makes once for the test run, with its own wine server: the
server's desktop process (explorer.exe) keeps the display it was started
on and serves the clipboard there, so it must be this session's Xvfb. The
copy links the prefix's files rather than copying them, which takes a
second, but for the registry's files, which wine writes in place where a
file has more than one link.

Under a window manager wine's windows are managed as on a desktop: a new
window and a message box get the keyboard, and wine never waits for a
hidden window's state to change."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from calendar_window import CalendarWindow
from window_manager import WindowManager
from x_server import XServer

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "windows"))
import wine  # noqa: E402  (tests/windows/wine.py)

WINDOW_PROGRAM = "perpetual-calendar.exe"


class WineSession:
    """Xvfb of `screen` size, openbox, and a wine prefix and server of their
    own. Ends the test process as skipped (status 77) when the Windows build
    or wine is missing."""

    def __init__(self, screen="1024x768"):
        wine.skip_unless_built(WINDOW_PROGRAM)
        wine.prepare()
        self.x = XServer(screen)
        self.manager = None
        self.prefix = None
        try:
            self.manager = WindowManager(self.x)
            self.prefix = tempfile.mkdtemp(prefix="wine-session-", dir=wine.BUILD)
            subprocess.run(["cp", "-al", f"{wine.PREFIX}/.", self.prefix], check=True)
            # The registry files are copies of their own: wine writes a
            # file with more than one link in place, which would write
            # this session's registry into the shared prefix.
            for registry in pathlib.Path(self.prefix).glob("*.reg"):
                registry.unlink()
                shutil.copy2(wine.PREFIX / registry.name, registry)
            self.env = wine.environment(self.x.env)
            self.env["WINEPREFIX"] = self.prefix
            # Started first and kept until close(): otherwise every program
            # would start a server of its own, seconds each.
            quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wineserver", "-p"], env=self.env, check=True, timeout=60, **quiet)
            # The session's services and its desktop process start with the
            # first program and live as long as the server: started here,
            # they hold none of a test's pipes, on this display.
            subprocess.run(["wine", "wineboot"], env=self.env, check=False, timeout=120, **quiet)
        except BaseException:
            self.close()
            raise

    def start(self, args=(), focus=True):
        """Starts the window's program under wine with these arguments."""
        return CalendarWindow(self.x, self.env, [str(wine.BUILD / WINDOW_PROGRAM), *args], program="wine",
                              focus=focus)

    def run(self, *args):
        """Runs the window's program to its end; returns its status."""
        return subprocess.run(["wine", str(wine.BUILD / WINDOW_PROGRAM), *args], env=self.env,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=60).returncode

    def close(self):
        if self.prefix is not None:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=self.prefix),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, timeout=60)
            subprocess.run(["wineserver", "-w"], env=dict(os.environ, WINEPREFIX=self.prefix),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, timeout=60)
            shutil.rmtree(self.prefix, ignore_errors=True)
        if self.manager is not None:
            self.manager.close()
        self.x.close()
