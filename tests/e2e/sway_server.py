# SPDX-License-Identifier: MIT
"""A private headless sway for the Wayland window's tests, its keyboard, and
the tools that read it back.

sway refuses to run as root: it runs as the user nobody, with a runtime
folder of its own owned by that user, which clients running as root still
connect through. Its headless seat has no keyboard until a virtual one is
made; one long-running `wtype -s` holds a keyboard for the whole run, so
that the window binds it once and no key of a later `wtype` call is lost.
Each `wtype` call sends a keymap of its own, made of the keys it types:
every call is a keymap change for the window. Screens are read back with
grim, as PPM, exact to the pixel."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from array import array

from x_server import end_process

NOBODY = 65534
WAIT_SECONDS = 30
POLL_SECONDS = 0.05
# Far longer than any test: the keyboard stays until it is ended.
KEYBOARD_HOLD_MILLISECONDS = 2000000000
APP_ID = "perpetual-calendar"


class SwayServer:
    """sway on a headless output of `size` at this whole `scale`, windows of
    the calendar floating (at the size they choose) without borders, keys
    repeating after `repeat_delay` milliseconds `repeat_rate` times a
    second."""

    def __init__(self, size="1920x1080", scale=1, repeat_delay=600, repeat_rate=25):
        self.runtime = tempfile.mkdtemp(prefix="sway-runtime-")
        os.chown(self.runtime, NOBODY, NOBODY)
        os.chmod(self.runtime, 0o700)
        config = os.path.join(self.runtime, "config")
        with open(config, "w", encoding="utf-8") as out:
            out.write(f"output HEADLESS-1 resolution {size} scale {scale}\n"
                      f"for_window [app_id=\"{APP_ID}\"] floating enable\n"
                      "default_border none\n"
                      "default_floating_border none\n"
                      f"input type:keyboard {{\n  repeat_delay {repeat_delay}\n  repeat_rate {repeat_rate}\n}}\n")
        os.chown(config, NOBODY, NOBODY)
        base = {key: value for key, value in os.environ.items()
                if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SWAYSOCK", "XDG_RUNTIME_DIR")}
        sway_env = dict(base, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime, WLR_BACKENDS="headless",
                        WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1", WLR_HEADLESS_OUTPUTS="1")
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "sway", "-c", config],
            env=sway_env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, start_new_session=True)
        self.keyboard = None
        try:
            socket, ipc = self._wait_for_sockets()
            self.env = dict(base, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=socket, SWAYSOCK=ipc)
            self.keyboard = subprocess.Popen(["wtype", "-s", str(KEYBOARD_HOLD_MILLISECONDS)], env=self.env,
                                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL)
            self._wait_for_keyboard()
        except BaseException:
            self.close()
            raise

    def _wait_for_sockets(self):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            names = os.listdir(self.runtime)
            sockets = [name for name in names if name.startswith("wayland-") and not name.endswith(".lock")]
            ipc = [name for name in names if name.startswith("sway-ipc.")]
            if sockets and ipc:
                return sockets[0], os.path.join(self.runtime, ipc[0])
            if self.process.poll() is not None:
                break
            time.sleep(POLL_SECONDS)
        self.log.seek(0)
        raise RuntimeError("sway did not start:\n" + self.log.read().decode(errors="replace")[-2000:])

    def _wait_for_keyboard(self):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            seats = json.loads(self.tool("swaymsg", "-t", "get_seats", "-r").stdout)
            if any(device["type"] == "keyboard" for seat in seats for device in seat["devices"]):
                return
            time.sleep(POLL_SECONDS)
        raise RuntimeError("sway's seat never got the keyboard")

    def tool(self, *args, ok_codes=(0,)):
        """Runs a Wayland client or swaymsg against this sway."""
        result = subprocess.run(args, env=self.env, capture_output=True, timeout=60)
        if result.returncode not in ok_codes:
            raise AssertionError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace').strip()}")
        return result

    def windows(self, pid=None):
        """Every toplevel on the output, as dicts with title, app_id, shell,
        pid, focused, and rect (x, y, width, height in logical pixels); only
        those of `pid` when given."""
        found = []

        def walk(node):
            if node.get("pid") is not None:
                rect = node["rect"]
                found.append({"title": node.get("name"), "app_id": node.get("app_id"), "shell": node.get("shell"),
                              "pid": node["pid"], "focused": node.get("focused"), "id": node["id"],
                              "rect": (rect["x"], rect["y"], rect["width"], rect["height"])})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.tool("swaymsg", "-t", "get_tree", "-r").stdout))
        return [window for window in found if pid is None or window["pid"] == pid]

    def command(self, command):
        """A sway command, such as "[title=Untitled] kill"."""
        self.tool("swaymsg", command)

    def type(self, *arguments):
        """One wtype call: text, and -k KEY, -M MOD / -m MOD, -P KEY / -p KEY,
        -s MILLISECONDS as wtype takes them."""
        self.tool("wtype", *arguments)

    def capture(self, rect):
        """(width, height, rows of 0xRRGGBB) of this rectangle of the output,
        in logical pixels; read at the output's scale."""
        x, y, width, height = rect
        data = self.tool("grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", "-").stdout
        return read_ppm(data)

    def close(self):
        if self.keyboard is not None:
            end_process(self.keyboard)
        end_process(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


def read_ppm(data):
    """(width, height, rows of 0xRRGGBB) of a binary PPM of 8-bit samples."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"not an 8-bit binary PPM: {fields}")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + 3 * width * height]
    rows = []
    for y in range(height):
        line = pixels[3 * width * y:3 * width * (y + 1)]
        rows.append(array_of_rgb(line))
    return width, height, rows


def array_of_rgb(line):
    """A row of RGB bytes as an array of 0xRRGGBB."""
    if sys.byteorder != "little":
        return array("I", [(line[i] << 16) | (line[i + 1] << 8) | line[i + 2] for i in range(0, len(line), 3)])
    # 0xRRGGBB stored little-endian is the bytes B, G, R, 0.
    padded = bytearray(4 * (len(line) // 3))
    padded[0::4] = line[2::3]
    padded[1::4] = line[1::3]
    padded[2::4] = line[0::3]
    row = array("I")
    row.frombytes(bytes(padded))
    return row
