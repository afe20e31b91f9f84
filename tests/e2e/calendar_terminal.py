# SPDX-License-Identifier: MIT
"""Drives the real program in a terminal: a tmux server of its own (a private
socket, so that runs side by side never meet) with one detached pane, keys
typed with send-keys, the pane read back with capture-pane."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from expected_screens import pad

PROGRAM = os.environ.get("CALENDAR_PROGRAM", "perpetual-calendar")
# Bounds on waiting for something that should happen, so that a fault fails
# the test instead of hanging it. They are generous: nothing is timed.
WAIT_SECONDS = 30
POLL_SECONDS = 0.05
# A cursor that stays hidden this long and over several reads is taken as hidden.
CURSOR_HIDDEN_SECONDS = 0.5
ANY_CURSOR = "any"

# What the pane runs: the program itself, or a shell with a plain prompt from
# which the program is started.
CONFIGURATION = """\
set -g status off
set -g remain-on-exit on
set -g default-terminal tmux-256color
"""

SGR = re.compile(r"\x1b\[([0-9;]*)m")


def without_blank_end(lines):
    """The lines without the blank ones at the end."""
    lines = list(lines)
    while lines and not lines[-1]:
        lines.pop()
    return lines


class PaneLine:
    """One row of the pane: its text, and which columns are drawn inverted
    (reverse video, or dark on a light background)."""

    def __init__(self, captured):
        self.text = ""
        self.inverted = set()
        reverse, background = False, None
        position = 0
        for match in SGR.finditer(captured + "\x1b[m"):
            for character in captured[position:match.start()]:
                if reverse != (background not in (None, 0)):
                    self.inverted.add(len(self.text))
                self.text += character
            position = match.end()
            codes = [int(code) if code else 0 for code in match.group(1).split(";")]
            i = 0
            while i < len(codes):
                code = codes[i]
                if code == 0:
                    reverse, background = False, None
                elif code == 7:
                    reverse = True
                elif code == 27:
                    reverse = False
                elif 40 <= code <= 47:
                    background = code - 40
                elif 100 <= code <= 107:
                    background = code - 100 + 8
                elif code == 49:
                    background = None
                elif code in (38, 48):  # 256 colours or direct colour
                    if codes[i + 1:i + 2] == [5]:
                        if code == 48:
                            background = codes[i + 2]
                        i += 2
                    elif codes[i + 1:i + 2] == [2]:
                        if code == 48:
                            background = tuple(codes[i + 2:i + 5])
                        i += 4
                i += 1


class Pane:
    """What the pane shows: its rows, the cursor (row, column from 1, None
    when hidden) and whether the alternate screen is on."""

    def __init__(self, lines, cursor, alternate):
        self.lines = lines
        self.cursor = cursor
        self.alternate = alternate

    def text(self):
        return [line.text.rstrip() for line in self.lines]

    def shown(self):
        return "\n".join(f"{i + 1:2}|{line}" for i, line in enumerate(self.text()))


class CalendarTerminal:
    """One tmux server with one pane of this size."""

    def __init__(self, columns=80, rows=25, shell=False):
        self.folder = tempfile.mkdtemp(prefix="calendar-tmux-")
        self.socket = os.path.join(self.folder, "socket")
        configuration = os.path.join(self.folder, "tmux.conf")
        with open(configuration, "w") as file:
            file.write(CONFIGURATION)
        # The pane takes the server's environment: UTF-8, and the sanitizer
        # options of the test run.
        self.env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", CALENDAR=os.path.abspath(PROGRAM))
        self.env.pop("TMUX", None)
        self.tmux_command = ["tmux", "-u", "-S", self.socket, "-f", configuration]
        if shell:
            command = ["env", "PS1=$ ", "ENV=", "sh"]
        else:
            command = [self.env["CALENDAR"], "--terminal"]
        self.tmux("new-session", "-d", "-s", "calendar", "-x", str(columns), "-y", str(rows), "--", *command)
        self.pid = int(self.tmux("display-message", "-p", "-t", "calendar", "#{pane_pid}"))

    def tmux(self, *arguments):
        return subprocess.run(self.tmux_command + list(arguments), env=self.env, check=True,
                              capture_output=True, text=True, timeout=WAIT_SECONDS).stdout

    def close(self):
        subprocess.run(self.tmux_command + ["kill-server"], env=self.env, capture_output=True, timeout=WAIT_SECONDS)
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- input -------------------------------------------------------------

    def keys(self, *keys):
        """Sends these keys (tmux key names, such as 2, g, Enter, C-c)."""
        self.tmux("send-keys", "-t", "calendar", *keys)

    def type_text(self, text):
        """Sends these characters as they are."""
        self.tmux("send-keys", "-t", "calendar", "-l", text)

    def send_bytes(self, data):
        """Sends these bytes as they are, as the terminal's own would come:
        the marks of a bracketed paste alone or cut apart, for one."""
        self.tmux("send-keys", "-t", "calendar", "-H", *(f"{byte:02x}" for byte in data))

    def paste(self, text, bracketed=False):
        """Pastes this text as a terminal does: all of it sent at once, line
        feeds as carriage returns; bracketed, between the marks of a
        bracketed paste where the program asked for them, else nothing
        around it."""
        path = os.path.join(self.folder, "paste")
        with open(path, "w") as file:
            file.write(text)
        self.tmux("load-buffer", "-b", "paste", path)
        self.tmux("paste-buffer", "-b", "paste", "-t", "calendar", *(["-p"] if bracketed else []))

    def resize(self, columns, rows):
        self.tmux("resize-window", "-t", "calendar", "-x", str(columns), "-y", str(rows))

    def signal(self, name):
        """Sends this signal to what the pane runs."""
        subprocess.run(["kill", "-s", name, str(self.pid)], check=True, timeout=WAIT_SECONDS)

    # --- output ------------------------------------------------------------

    def capture(self):
        captured = self.tmux("capture-pane", "-p", "-e", "-t", "calendar").split("\n")
        x, y, cursor_flag, alternate = self.tmux(
            "display-message", "-p", "-t", "calendar",
            "#{cursor_x} #{cursor_y} #{cursor_flag} #{alternate_on}").split()
        cursor = (int(y) + 1, int(x) + 1) if cursor_flag == "1" else None
        return Pane([PaneLine(line) for line in captured], cursor, alternate == "1")

    def wait_for_pane(self, rows, cursor=ANY_CURSOR, alternate=True):
        """Waits until the pane shows exactly these rows, trailing blanks
        aside, with the cursor at (row, column) counted from 1, or hidden
        (None)."""
        expected = without_blank_end([row.rstrip() for row in rows])
        deadline = time.monotonic() + WAIT_SECONDS
        pane = None
        while time.monotonic() < deadline:
            pane = self.capture()
            if without_blank_end(pane.text()) == expected and pane.alternate == alternate:
                if cursor == ANY_CURSOR or (cursor is not None and pane.cursor == cursor):
                    return pane
                if cursor is None and self._cursor_stays_hidden(expected):
                    return pane
            time.sleep(POLL_SECONDS)
        wanted = "\n".join(f"{i + 1:2}|{line}" for i, line in enumerate(expected))
        raise AssertionError(f"the pane shows (cursor at {pane.cursor}, alternate screen {pane.alternate}):\n"
                             f"{pane.shown()}\nexpected (cursor {cursor}, alternate screen {alternate}):\n{wanted}")

    def wait_for_screen(self, rows, cursor=ANY_CURSOR, size=(80, 25)):
        """Waits until the calendar's 25 rows (fewer are padded with blank
        ones) stand in the pane of this size (columns, rows): centred, blank
        around. cursor: (row, column) on the calendar's screen."""
        columns, pane_rows = size
        top, left = (pane_rows - 25) // 2, (columns - 80) // 2
        screen = rows if len(rows) == 25 else pad(rows)
        placed = [""] * top + [" " * left + row for row in screen]
        placed += [""] * (pane_rows - len(placed))
        if cursor not in (None, ANY_CURSOR):
            cursor = (cursor[0] + top, cursor[1] + left)
        return self.wait_for_pane(placed, cursor)

    def inverted_text(self, pane, row):
        """The characters of this pane row (from 1) that are drawn inverted."""
        line = pane.lines[row - 1]
        return "".join(line.text[column] for column in sorted(line.inverted))

    def _cursor_stays_hidden(self, expected):
        start = time.monotonic()
        reads = 0
        while reads < 4 or time.monotonic() - start < CURSOR_HIDDEN_SECONDS:
            pane = self.capture()
            if without_blank_end(pane.text()) != expected or pane.cursor is not None:
                return False
            reads += 1
        return True

    # --- the end -----------------------------------------------------------

    def wait_for_exit(self):
        """The exit status of what the pane ran, once it has ended."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            status, signal = self.tmux("display-message", "-p", "-t", "calendar",
                                       "#{pane_dead_status}:#{pane_dead_signal}").strip().split(":")
            if not status and not signal:
                # Now and then tmux misses the SIGCHLD of a pane's process
                # and leaves it a zombie, status unknown: the kernel knows it.
                status, signal = self._zombie_status()
            if signal:
                raise AssertionError(f"the program was ended by signal {signal}")
            if status:
                return int(status)
            time.sleep(POLL_SECONDS)
        raise AssertionError("the program did not end")

    def wait_for_end(self):
        """Waits, looking every millisecond, until what the pane ran has
        ended (a zombie, or reaped), and returns the time.monotonic() seen
        then; its status is wait_for_exit's."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            try:
                with open(f"/proc/{self.pid}/stat") as stat:
                    ended = stat.read().rsplit(")", 1)[1].split()[0] == "Z"
            except OSError:
                ended = True
            if ended:
                return time.monotonic()
            time.sleep(0.001)
        raise AssertionError("the program did not end")

    def _zombie_status(self):
        """(status, signal) of the pane's process when it is a zombie, as
        texts; empty texts while it runs or once it has gone."""
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:  # reaped meanwhile
            return "", ""
        if fields[0] != "Z":
            return "", ""
        wait_status = int(fields[-1])  # exit_code, as waitpid would report it
        if wait_status & 0x7F:
            return "", str(wait_status & 0x7F)
        return str(wait_status >> 8), ""
