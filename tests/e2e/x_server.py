# SPDX-License-Identifier: MIT
"""A private Xvfb for one test, and X tool calls that survive its hiccups."""

import os
import select
import socket
import subprocess
import time

# Back-to-back connections to Xvfb fail now and then (about 1 in 100): every
# X tool call is retried a few times before a failure counts.
TOOL_ATTEMPTS = 6
TOOL_PAUSE_SECONDS = 0.2


def end_process(process):
    """Asks a helper process (Xvfb, a window manager) to end; kills it if it
    lingers."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    """Xvfb on a display number it picks itself, so tests can run side by side,
    with a screen of `size` ("WIDTHxHEIGHT") and `depth` bits of colour."""

    def __init__(self, size="1024x768", depth=24):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x{depth}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], 30)
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    self.close()
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        self.env["DISPLAY"] = self.display

    def tool(self, *args, ok_codes=(0,)):
        """Runs an X client; retries when it fails with a code not in ok_codes."""
        result = None
        for _ in range(TOOL_ATTEMPTS):
            result = subprocess.run(args, env=self.env, capture_output=True, timeout=60)
            if result.returncode in ok_codes:
                return result
            time.sleep(TOOL_PAUSE_SECONDS)
        raise AssertionError(f"{' '.join(args)} failed {TOOL_ATTEMPTS} times: "
                             f"{result.stderr.decode(errors='replace').strip()}")

    def top_level_windows(self):
        """The titled windows on the screen, as {title: window id}."""
        tree = self.tool("xwininfo", "-root", "-tree").stdout.decode(errors="replace")
        windows = {}
        for line in tree.splitlines():
            parts = line.strip().split(" ", 1)
            if len(parts) == 2 and parts[0].startswith("0x") and parts[1].startswith('"'):
                title = parts[1][1:parts[1].index('"', 1)]
                windows.setdefault(title, parts[0])
        return windows

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        info = self.tool("xwininfo", "-id", window).stdout.decode()
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def outer_geometry(self, window):
        """(x, y, width, height) of the window with the frame that a window
        manager may have put around it: its ancestor just below the root."""
        while True:
            tree = self.tool("xwininfo", "-children", "-id", window).stdout.decode()
            parent = next(line for line in tree.splitlines() if "Parent window id:" in line)
            if "(the root window)" in parent:
                return self.geometry(window)
            window = parent.split(":", 1)[1].split()[0]

    def kill_holding_its_number(self):
        """Kills the server at once, as a crash would, and keeps its display
        number from the servers of tests running beside this one until
        close(): a program still on its way to the display must find nothing
        there, not another test's server that took the number over. The
        server's abstract socket name is bound again, never listened on: a
        new server passes the number over, and a connection is refused."""
        self.process.kill()
        self.process.wait()
        self.held_name = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.held_name.bind(f"\0/tmp/.X11-unix/X{self.display[1:]}")

    def close(self):
        end_process(self.process)
        held = getattr(self, "held_name", None)
        if held is not None:
            held.close()
