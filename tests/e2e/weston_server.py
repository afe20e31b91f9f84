# SPDX-License-Identifier: MIT
"""A private headless weston: a compositor that draws no decorations (it
offers no xdg-decoration), so that a window decorates itself through
libdecor. Its headless backend has no seat and no screen capture: what
the window does there is read from libwayland's log of its requests."""

import os
import shutil
import subprocess
import tempfile
import time

from x_server import end_process

WAIT_SECONDS = 30
SOCKET = "wayland-calendar"


class WestonServer:
    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="weston-runtime-")
        os.chmod(self.runtime, 0o700)
        base = {key: value for key, value in os.environ.items()
                if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR")}
        self.env = dict(base, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET)
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0"],
            env=dict(self.env, HOME=self.runtime), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
            start_new_session=True)
        deadline = time.monotonic() + WAIT_SECONDS
        while not os.path.exists(os.path.join(self.runtime, SOCKET)):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.log.seek(0)
                output = self.log.read().decode(errors="replace")[-2000:]
                self.close()
                raise RuntimeError("weston did not start:\n" + output)
            time.sleep(0.05)

    def close(self):
        end_process(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
