# SPDX-License-Identifier: MIT
"""Printing on Windows: perpetual-calendar.com, the program cmd.exe and
PowerShell run, under wine, beside the native program. For every command
line of a table (months, years, the side-by-side forms, week numbers,
Easter, the Julian calendar, years read as decimals, exponents and &H
numbers, years far outside the exact range where the 32-bit arithmetic
shows, and wrong command lines) the Windows program writes the same bytes
on standard output, the same message on standard error and ends with the
same status: its C runtime formats and reads numbers as glibc does for the
calendar, and its output has Linux's bare line feeds. An argument outside
the ANSI code page reaches it whole. Without an argument to print, it
starts the window's program beside it and returns at once; cmd.exe runs it,
not the window's program, for the bare name `perpetual-calendar`."""

import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import wine

sys.path.insert(0, str(wine.SOURCE / "tests" / "e2e"))
from calendar_terminal import WAIT_SECONDS, CalendarTerminal  # noqa: E402

CONSOLE = "perpetual-calendar.com"
NATIVE = os.environ.get("CALENDAR_PROGRAM")
TODAY = "2024-03-15"

# Each a command line; -H fixes today wherever the program would read it.
COMMAND_LINES = [
    ["11", "2024"],
    ["2024"],
    ["-3", "11", "2024", "-H", TODAY],
    ["-y", "-H", TODAY],
    ["-1", "-H", TODAY],
    ["-A", "2", "-B", "1", "1", "2000"],
    ["--columns", "4", "1900"],
    ["-J", "-w", "10", "1582"],
    ["-w", "12", "2020"],
    ["-m", "march", "-H", TODAY],
    ["feb", "-44"],
    ["2024.5"],
    ["1e3"],
    ["&H7E8"],
    ["&O3750", "-J"],
    ["-4712"],
    ["41220"],
    ["7", "41221"],
    ["5", "1e9"],
    ["2", "-1e7"],
    ["-e", "2024"],
    ["-o", "2024"],
    ["-e", "-H", TODAY],
    ["--easter", "--color=always", "4", "2024", "-H", "2024-03-31"],
    ["--color=always", "3", "2024", "-H", TODAY],
    ["13", "2024"],
    ["0", "2024"],
    ["2024", "x"],
    ["--columns", "9", "2024"],
    ["--no-such-option"],
    ["-m"],
    ["m\u00e4rz", "2024"],
    ["--version"],
    ["--help"],
]


def native_environment():
    return {key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "TERM", "XAUTHORITY", "NO_COLOR")} | {"LC_ALL": "C.UTF-8"}


def windows_environment():
    return wine.environment(native_environment())


class ConsolePrinting(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine.skip_unless_built(CONSOLE)
        if NATIVE is None or not pathlib.Path(NATIVE).exists():
            print("skipped: no native program to compare with (a build with a front end has one)", flush=True)
            raise SystemExit(wine.SKIPPED)
        wine.prepare()

    def test_every_command_line_prints_as_on_linux(self):
        for arguments in COMMAND_LINES:
            with self.subTest(arguments=" ".join(arguments)):
                native = subprocess.run([NATIVE, *arguments], env=native_environment(), stdin=subprocess.DEVNULL,
                                        capture_output=True, timeout=60)
                windows = wine.run(CONSOLE, *arguments, env=windows_environment(), capture_output=True, timeout=60)
                self.assertEqual(windows.stdout.decode(), native.stdout.decode())
                self.assertEqual(windows.stderr.decode(), native.stderr.decode())
                self.assertEqual(windows.returncode, native.returncode)

    def test_output_keeps_bare_line_feeds(self):
        printed = wine.run(CONSOLE, "2", "2024", env=windows_environment(), capture_output=True, timeout=60)
        self.assertEqual(printed.returncode, 0)
        self.assertIn(b"\n", printed.stdout)
        self.assertNotIn(b"\r", printed.stdout)


class InTheConsole(unittest.TestCase):
    """Printing into a console, where wine's console is a tmux pane: today
    marked in reverse video, as in a terminal on Linux, though Windows sets
    no TERM (nothing when NO_COLOR asks for none), and a character outside
    the console's code page shown whole."""

    @classmethod
    def setUpClass(cls):
        wine.skip_unless_built(CONSOLE)
        wine.prepare()

    def setUp(self):
        self.terminal = CalendarTerminal(columns=100, rows=30, shell=True)

    def tearDown(self):
        self.terminal.close()

    def typed(self, arguments, variables=()):
        """The pane's lines and the status after the console program ran
        with these arguments, typed at a shell with these variables set."""
        settings = {key: value for key, value in wine.environment({}).items() if key.startswith("WINE")}
        settings.update(variables)
        words = [f"{key}={shlex.quote(value)}" for key, value in settings.items()]
        self.terminal.type_text(" ".join(["env", "-u", "DISPLAY", *words, "wine", str(wine.BUILD / CONSOLE),
                                          *map(shlex.quote, arguments)]) + "; echo status=$?")
        self.terminal.keys("Enter")
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            pane = self.terminal.capture()
            # The typed line, wrapped, may hold "status=$?" at a row's start.
            ended = [line.text for line in pane.lines if re.fullmatch(r"status=\d+\s*", line.text)]
            if ended:
                return pane, int(ended[0].split("=")[1])
            time.sleep(0.05)
        self.fail("the console program did not end:\n" + pane.shown())

    def row_with(self, pane, text):
        found = [line for line in pane.lines if text in line.text]
        self.assertTrue(found, f"no row holds {text!r}:\n{pane.shown()}")
        return found[0]

    def test_today_is_marked_in_the_console(self):
        pane, status = self.typed(["-H", TODAY, "3", "2024"])
        self.assertEqual(status, 0)
        # wine's console in a terminal drops each escape's ESC byte and shows
        # the rest as text; a console that renders the escapes shows 15
        # inverted. Either way the program wrote the mark around today.
        week = self.row_with(pane, "11 12 13 14 ")
        inverted = "".join(week.text[column] for column in sorted(week.inverted))
        self.assertTrue(inverted == "15" or "14 [7m15[27m 16" in week.text, f"today not marked: {week.text!r}")

    def test_no_color_marks_nothing(self):
        pane, status = self.typed(["-H", TODAY, "3", "2024"], {"NO_COLOR": "1"})
        self.assertEqual(status, 0)
        self.row_with(pane, "11 12 13 14 15 16 17")
        self.assertEqual([line.text for line in pane.lines if line.inverted], [])

    def test_every_character_shows(self):
        pane, status = self.typed(["m\u00e4rz", "2024"])
        self.assertEqual(status, 2)
        self.row_with(pane, "perpetual-calendar: 'm\u00e4rz' is not a month")


class WindowStart(unittest.TestCase):
    """Given nothing to print, the console's program starts the window's,
    found beside it. A folder of the test's own holds a copy of it; the
    window's program there is a program that records its command line."""

    @classmethod
    def setUpClass(cls):
        wine.skip_unless_built(CONSOLE, "tests/command_line_recorder.exe")
        wine.prepare()

    def setUp(self):
        # A blank and a character outside the ANSI code page in the path, as
        # in "C:\\Program Files\\..." or a user's own folder.
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="calendar caf\u00e9 ", dir=wine.BUILD))
        shutil.copy(wine.BUILD / CONSOLE, self.folder / CONSOLE)
        self.record = self.folder / "command-line.txt"

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, *arguments):
        env = windows_environment()
        env["CALENDAR_RECORD"] = "Z:" + str(self.record).replace("/", "\\")  # wine's drive of the root
        return wine.run(str(self.folder / CONSOLE), *arguments, env=env, capture_output=True, timeout=60)

    def test_the_window_is_started_with_the_same_arguments(self):
        shutil.copy(wine.BUILD / "tests/command_line_recorder.exe", self.folder / "perpetual-calendar.exe")
        started = self.start("--scale", "2", "--fullscreen")
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertEqual(started.stdout, b"")
        for _ in range(100):
            if self.record.exists() and self.record.read_bytes().endswith(b"\n"):
                break
            subprocess.run(["sleep", "0.1"], check=True)
        self.assertEqual(self.record.read_text(encoding="utf-8").splitlines(),
                         ["--scale", "2", "--fullscreen"])

    def test_cmd_runs_the_console_program_for_the_bare_name(self):
        shutil.copy(wine.BUILD / "tests/command_line_recorder.exe", self.folder / "perpetual-calendar.exe")
        env = windows_environment()
        env["CALENDAR_RECORD"] = "Z:" + str(self.record).replace("/", "\\")
        for arguments, status in (("2 2024", 0), ("13 2024", 2)):
            with self.subTest(arguments=arguments):
                # cmd.exe starts in the folder, as after a cd there.
                typed = wine.run("cmd", "/c", f"perpetual-calendar {arguments}", env=env, cwd=self.folder,
                                 capture_output=True, timeout=60)
                printed = wine.run(str(self.folder / CONSOLE), *arguments.split(), env=env, capture_output=True,
                                   timeout=60)
                self.assertEqual(typed.returncode, status)
                self.assertEqual(typed.stdout, printed.stdout)
                self.assertEqual(typed.stderr, printed.stderr)
                self.assertFalse(self.record.exists(), "cmd.exe ran the window's program")

    def test_a_missing_window_program_is_reported(self):
        started = self.start("--scale", "2")
        self.assertEqual(started.returncode, 1)
        self.assertIn("cannot start the window program", started.stderr.decode())
        self.assertIn("perpetual-calendar.exe", started.stderr.decode())

    def test_the_terminal_is_not_offered(self):
        started = self.start("--terminal")
        self.assertEqual(started.returncode, 1)
        self.assertIn("runs in its window", started.stderr.decode())
        self.assertFalse(self.record.exists())


if __name__ == "__main__":
    unittest.main()
