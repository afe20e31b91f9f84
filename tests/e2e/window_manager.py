# SPDX-License-Identifier: MIT
"""A window manager (openbox) on a test's private Xvfb, for the cases where
placing, focusing and closing windows is up to one."""

import os
import subprocess
import tempfile
import time

from x_server import end_process

WAIT_SECONDS = 30
POLL_SECONDS = 0.05


class WindowManager:
    def __init__(self, x):
        self.x = x
        # A home of its own: openbox keeps its session files there, and a
        # user's own configuration must not change what the tests see.
        self.home = tempfile.TemporaryDirectory()
        env = dict(x.env, HOME=self.home.name, XDG_CONFIG_HOME=os.path.join(self.home.name, "config"))
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_until_managing()

    def _wait_until_managing(self):
        """Openbox names the window that shows it runs (_NET_SUPPORTING_WM_CHECK)
        on the root window once it manages the screen."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"openbox ended with status {self.process.returncode}")
            root = self.x.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", ok_codes=(0, 1)).stdout
            if b"window id #" in root and self._maps_a_new_window():
                return
            time.sleep(POLL_SECONDS)
        self.close()
        raise AssertionError("openbox did not start managing the screen")

    def _maps_a_new_window(self):
        """Whether a window mapped now gets shown. Openbox names itself on the
        root window before it takes every map request: a window mapped in
        between is never shown, and a program that waits for its window to
        be mapped (as the window library does) waits for good."""
        probe = subprocess.Popen(["xmessage", "-timeout", "10", "window manager probe"], env=self.x.env,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                # xmessage names no process on its window; the display is the test's own.
                shown = self.x.tool("xdotool", "search", "--onlyvisible", "--name", "^xmessage$",
                                    ok_codes=(0, 1)).stdout.split()
                if shown:
                    return True
                time.sleep(POLL_SECONDS)
            return False
        finally:
            end_process(probe)

    def close(self):
        end_process(self.process)
        self.home.cleanup()


class RefusingWindowManager:
    """A window manager that shows windows but refuses every move and resize
    of a shown one, as tiling ones do (x_probe refuse-moves)."""

    def __init__(self, x, probe):
        self.process = subprocess.Popen([probe, "refuse-moves"], env=x.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if self.process.stdout.readline() != b"ready\n":
            self.close()
            raise AssertionError("the refusing window manager did not start")

    def close(self):
        end_process(self.process)
        self.process.stdout.close()
