# SPDX-License-Identifier: MIT
"""Drives the real program in a private Xvfb: starts it, types with XTEST
(xdotool), reads its screen back from window captures, and watches it end."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from expected_screens import pad
from screen_decoder import (CELL_HEIGHT, CELL_WIDTH, Font, NotPlaced, decode, decode_cell_rows, decode_cells, placement,
                            read_xwd)
from x_server import XServer

PROGRAM = os.environ.get("CALENDAR_PROGRAM", "perpetual-calendar")
X_PROBE = os.environ.get("CALENDAR_X_PROBE", "x_probe")
FONT = Font(os.environ.get("CALENDAR_FONT_SOURCE",
                           os.path.join(os.path.dirname(__file__), "../../screen/font_8x16.cpp")))

# The program starts its front ends' programs from here, below its own folder.
FRONT_ENDS = os.path.join("libexec", "perpetual-calendar")


def copy_program(folder):
    """Copies the program, with the front ends' programs that it starts, into
    this folder; returns the copy's path."""
    program = shutil.which(PROGRAM)
    shutil.copytree(os.path.join(os.path.dirname(program), FRONT_ENDS), os.path.join(folder, FRONT_ENDS))
    os.chmod(os.path.join(folder, "libexec"), 0o755)
    return shutil.copy(program, folder)


TITLE = "Untitled"
# Bounds on waiting for something that should happen, so that a fault fails
# the test instead of hanging it. They are generous: nothing is timed.
WAIT_SECONDS = 30
POLL_SECONDS = 0.05
# A blink phase of the cursor is well under this; a cursor that stays dark
# over this long and several captures is taken as hidden.
CURSOR_HIDDEN_SECONDS = 0.8
ANY_CURSOR = "any"
# A capture of the whole window takes seconds on a busy machine (a 2000x1300
# window is 10 MB to read and decode), so a wait makes few of them, and all
# may fall while the cursor is dark. Where the screen is right but the cursor
# is not seen, its cell alone is read, each time in milliseconds, for more
# than a blink phase before the window is captured again.
CURSOR_LOOK_SECONDS = 1.2


class ProgramRun:
    """The end of a run of the program started as `self.process` in a session
    of its own, its output going to `self.output_file`: for the X11 window
    and the Wayland window alike."""

    def wait_for_exit(self):
        """The exit status, once the process has ended and its window is gone."""
        try:
            self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.kill()
            raise AssertionError("the program did not end")
        self.output_file.seek(0)
        self.output = self.output_file.read()
        self.output_file.close()
        return self.process.returncode

    def kill(self):
        """Ends the program and anything it may have started."""
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        self.output_file.close()


class CalendarWindow(ProgramRun):
    """One run of the program on `x`."""

    def __init__(self, x: XServer, env=None, args=(), user=None, program=PROGRAM, focus=True):
        self.x = x
        self.window = None
        self.box_scale = 1  # the scale report boxes are read at
        # The program's own connection to Xvfb can fail like any other; a run
        # that ends with status 1 before any window appeared is started again.
        # Output goes to a file, read once the program has ended.
        for _ in range(3):
            self.output_file = tempfile.TemporaryFile()
            self.process = subprocess.Popen([program, *args], env=env or x.env, stdin=subprocess.DEVNULL,
                                            stdout=self.output_file, stderr=self.output_file,
                                            start_new_session=True, user=user,
                                            extra_groups=None if user is None else [])
            self.window = self._wait_for_window()
            if self.window is not None or self.process.returncode != 1:
                break
            self.output_file.close()
        if self.window is None:
            raise AssertionError(f"no window; the program ended with status {self.process.returncode}")
        if focus:
            self.focus(self.window)

    def windows_titled(self, title):
        """The ids of this run's windows shown with this title: another run's
        may still be closing."""
        found = self.x.tool("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                            "--name", f"^{title}$", ok_codes=(0, 1)).stdout.split()
        return [hex(int(window)) for window in found]

    def _wait_for_window(self):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            found = self.windows_titled(TITLE)
            if found:
                return found[0]
            if self.process.poll() is not None:
                return None
            time.sleep(POLL_SECONDS)
        self.kill()
        raise AssertionError("the window did not appear")

    # --- input -------------------------------------------------------------

    def focus(self, window):
        """Without a window manager no window gets the keyboard by itself."""
        self.x.tool("xdotool", "windowfocus", "--sync", window)

    def keys(self, *keys):
        """Presses these keys (X key names, such as 2, g, Return, ctrl+a) in
        one quick burst, as fast typing would."""
        self.x.tool("xdotool", "key", "--delay", "15", *keys)

    def type_text(self, text):
        """Types characters that need no key name, such as é, through
        xdotool's temporary key mapping."""
        self.x.tool("xdotool", "type", "--delay", "15", text)

    def press_keys_at_full_speed(self, keys):
        """Presses and releases each key (X key names, no combinations) as
        fast as the X server takes them."""
        self.x.tool(X_PROBE, "press-keys", *keys)

    def close_button(self, window=None):
        """Asks this window (the calendar's by default) to close."""
        self.x.tool(X_PROBE, "close", window or self.window)

    # --- output ------------------------------------------------------------

    def keyboard_focus(self):
        """The window that has the keyboard."""
        return hex(int(self.x.tool("xdotool", "getwindowfocus").stdout))

    def read_box(self, box):
        return ReportBoxView(read_xwd(self.x.tool("xwd", "-id", box, "-silent").stdout), self.box_scale)

    def wait_for_box(self, title, text, buttons):
        """Waits until this run shows a report box with this title, these lines
        of text and these buttons, as [(label, focused)] from left to right;
        returns its window."""
        deadline = time.monotonic() + WAIT_SECONDS
        seen = None
        while time.monotonic() < deadline:
            for box in self.windows_titled(title):
                try:
                    seen = self.read_box(box)
                except NotPlaced as error:  # being resized
                    seen = error
                    continue
                if (seen.title, seen.text, seen.buttons) == (title, text, buttons):
                    return box
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"no box {title!r} with {text} and {buttons}; last seen:\n{seen}")

    def capture(self, covered=frozenset()):
        dump = self.x.tool("xwd", "-id", self.window, "-silent").stdout
        return decode(dump, FONT, covered)

    def wait_for_screen(self, rows, cursor=ANY_CURSOR, covered=frozenset(), scale=None, placed=None):
        """Waits until the window shows exactly these 25 rows (cells under
        `covered` excepted), at this whole scale when `scale` is given (0:
        filled between whole scales), and standing at `placed` (left, top,
        width, height) when that is given.
        cursor: (row, column) where the blinking cursor must be seen, None
        when it must stay hidden, or ANY_CURSOR."""
        expected = pad(rows)
        for row, column in covered:
            expected[row - 1] = expected[row - 1][:column - 1] + "\ufffd" + expected[row - 1][column:]
        deadline = time.monotonic() + WAIT_SECONDS
        screen = None
        misplaced = None
        while time.monotonic() < deadline:
            try:
                screen = self.capture(covered)
            except NotPlaced as error:  # a resize under way, or a fault
                misplaced = error
                time.sleep(POLL_SECONDS)
                continue
            misplaced = None
            if screen.lines == expected and scale in (None, screen.scale) and placed in (None, screen.placed):
                if cursor == ANY_CURSOR or (cursor is not None and screen.cursor == cursor):
                    return screen
                if cursor is not None and screen.cursor is None and self._cursor_lit_at(cursor, expected):
                    return screen
                if cursor is None and self._cursor_stays_hidden(expected, covered):
                    return screen
            time.sleep(POLL_SECONDS)
        if screen is None or misplaced is not None:
            raise AssertionError(f"the window does not show the screen in place: {misplaced}")
        shown = "\n".join(f"{i + 1:2}|{line.rstrip()}" for i, line in enumerate(screen.lines))
        wanted = "\n".join(f"{i + 1:2}|{line.rstrip()}" for i, line in enumerate(expected))
        raise AssertionError(f"the window shows (scale {screen.scale} at {screen.placed}, cursor at {screen.cursor}):\n"
                             f"{shown}\n"
                             f"expected (cursor {cursor}):\n{wanted}")

    def wait_for_screen_row(self, row, text):
        """Waits until this row (numbered from 1) of the window starts with `text`."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            if self.capture().lines[row - 1].startswith(text):
                return
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"row {row} never showed {text!r}")

    def _cursor_lit_at(self, cursor, expected):
        """Whether the cursor is seen lit at `cursor` over the character
        `expected` shows there, reading that cell alone for
        CURSOR_LOOK_SECONDS."""
        row, column = cursor
        character = expected[row - 1][column - 1]
        scale, left, top = placement(*self.x.geometry(self.window)[2:])
        if scale == 0:
            return False
        width, height = CELL_WIDTH * scale, CELL_HEIGHT * scale
        place = (left + (column - 1) * width, top + (row - 1) * height, width, height)
        start = time.monotonic()
        while time.monotonic() - start < CURSOR_LOOK_SECONDS:
            # Status 2: the rectangle left the window, resized meanwhile.
            read = self.x.tool(X_PROBE, "capture", self.window, *map(str, place), ok_codes=(0, 2))
            if read.returncode != 0:
                return False
            cell = decode_cells(read.stdout, FONT, scale=scale)
            if cell.cursor == (1, 1) and cell.lines == [character]:
                return True
            time.sleep(POLL_SECONDS)
        return False

    def _cursor_stays_hidden(self, expected, covered):
        start = time.monotonic()
        captures = 0
        while captures < 4 or time.monotonic() - start < CURSOR_HIDDEN_SECONDS:
            screen = self.capture(covered)
            if screen.lines != expected or screen.cursor is not None:
                return False
            captures += 1
        return True

class ReportBoxView:
    """A report box read back from its pixels, cell by cell: the title in the
    top line of its frame, the lines of text inside it, and the buttons on
    the row below them, the focused one drawn inverted."""

    BUTTONS = ("[ Yes ]", "[ No ]", "[ OK ]")

    def __init__(self, image, scale=1):
        """`image`: (width, height, rows of 0xRRGGBB) of the box's inside."""
        self.lines = decode_cell_rows(*image, FONT, scale=scale).lines
        self.inverted_lines = decode_cell_rows(*image, FONT, inverted=True, scale=scale).lines
        top, bottom, inside = self.lines[0], self.lines[-1], self.lines[1:-1]
        self.framed = (top[0] + top[-1] + bottom[0] + bottom[-1] == "┌┐└┘" and set(bottom[1:-1]) == {"─"}
                       and all(line[0] + line[-1] == "││" for line in inside))
        self.title = top[1:-1].strip("─")[1:-1] if self.framed else None
        rows = [row for row in range(1, len(self.lines) - 1) if self.lines[row][1:-1].strip()]
        self.text = [self.lines[row][1:-1].strip() for row in rows[:-1]]
        self.buttons = self._buttons(rows[-1]) if rows else []

    def _buttons(self, row):
        """[(label, focused)] of the row, or None when it holds anything else."""
        plain, inverted = self.lines[row][1:-1], self.inverted_lines[row][1:-1]
        found = []
        rest = list(plain)
        for label in self.BUTTONS:
            for line, focused in ((plain, False), (inverted, True)):
                at = line.find(label)
                if at >= 0:
                    found.append((at, label[2:-2], focused))
                    rest[at:at + len(label)] = " " * len(label)
        return [(label, focused) for _, label, focused in sorted(found)] if "".join(rest).strip() == "" else None

    def cell_of(self, button):
        """(row, column) from 0 of the first cell of this button's label."""
        label = f"[ {button} ]"
        for row, (plain, inverted) in enumerate(zip(self.lines, self.inverted_lines)):
            for line in (plain, inverted):
                if label in line:
                    return row, line.index(label)
        raise AssertionError(f"no button {button}:\n{self}")

    def __str__(self):
        return "\n".join(self.lines) + "\ninverted:\n" + "\n".join(self.inverted_lines)
