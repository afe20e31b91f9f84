# SPDX-License-Identifier: MIT
"""End-to-end tests of printing (perpetual-calendar MONTH YEAR, YEAR,
--today): the program run as a script would run it, with no display, no
terminal (a new session, standard input from /dev/null, standard output a
pipe or a file), and what it writes compared with Python's calendar module.
"""

import datetime
import os
import shutil
import subprocess
import tempfile
import unittest

from calendar_window import PROGRAM
from expected_screens import TITLES, gregorian_month

WAIT_SECONDS = 30


def environment():
    """No display of any kind and no terminal type: nothing may need one."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "TERM", "XAUTHORITY")}
    env["LC_ALL"] = "C.UTF-8"
    return env


def run(*args, stdout=subprocess.PIPE, shell=False, env=None):
    command = " ".join([PROGRAM, *args]) if shell else [PROGRAM, *args]
    return subprocess.run(command, shell=shell, env=env or environment(), stdin=subprocess.DEVNULL, stdout=stdout,
                          stderr=subprocess.PIPE, start_new_session=True, timeout=WAIT_SECONDS)


def printed_month(year, month):
    """A month as printed: the screen's title, header and six week rows
    (the empty rows around them left out), blanks at line ends cut. The
    year stands after the title's five blanks and its sign position, however
    many digits it has."""
    title = f"{TITLES[month]:<10}     {'-' if year < 0 else ' '}{abs(year)}"
    return [title] + [row.rstrip() for row in gregorian_month(year, month)[2:9]]


def printed_year(year):
    lines = []
    for month in range(1, 13):
        if month > 1:
            lines.append("")
        lines += printed_month(year, month)
    return "\n".join(lines) + "\n"


class Printing(unittest.TestCase):
    def test_a_month_through_a_pipe_with_no_display_and_no_terminal(self):
        result = run("11", "2024", "|", "cat", shell=True)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout.decode(), "\n".join(printed_month(2024, 11)) + "\n")
        self.assertEqual(result.stdout.decode().splitlines()[0], "NOVEMBER        2024")

    def test_printing_loads_no_window_or_terminal_library(self):
        # The dynamic loader names every library it loads when asked to.
        for args in (("11", "2024"), ("2024",), ("--today",), ("--help",), ("x",)):
            with self.subTest(args=args):
                result = run(*args, env=dict(environment(), LD_DEBUG="libs"))
                loaded = [line.split("find library=")[1].split()[0] for line in result.stderr.decode().splitlines()
                          if "find library=" in line]
                self.assertIn("libc.so.6", loaded)
                for library in loaded:
                    self.assertFalse(library.startswith(("libSDL", "libX", "libxcb", "libncurses", "libtinfo")),
                                     loaded)

    def test_the_months_of_the_whole_screen_tests_are_their_screen_rows(self):
        for year, month in ((2024, 11), (2024, 12), (2025, 1), (2024, 3), (2000, 2), (1900, 2), (2023, 2)):
            with self.subTest(year=year, month=month):
                result = run(str(month), str(year))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode().split("\n")[:-1], printed_month(year, month))

    def test_whole_years_agree_with_pythons_gregorian_calendar(self):
        years = sorted(set(range(1, 10000, 97)) | {1582, 1600, 1700, 1900, 2000, 2024, 2100, 9999})
        for year in years:
            with self.subTest(year=year):
                result = run(str(year))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), printed_year(year))

    def test_today_is_this_month_and_marks_nothing(self):
        before = datetime.date.today()
        result = run("--today")
        after = datetime.date.today()
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertIn(result.stdout.decode(), ["\n".join(printed_month(d.year, d.month)) + "\n" for d in (before, after)])

    def test_julian_and_other_year_forms(self):
        # October 1582 in the Julian calendar begins on a Monday; &H7E8 is 2024.
        result = run("--julian", "10", "1582")
        self.assertEqual(result.returncode, 0)
        lines = result.stdout.decode().splitlines()
        self.assertEqual(lines[0], "OCTOBER         1582")
        self.assertEqual(lines[2], " 1  2  3  4  5  6  7")
        self.assertEqual(run("11", "&H7E8").stdout, run("11", "2024").stdout)
        result = run("--", "3", "-44")
        self.assertEqual(result.stdout.decode().splitlines()[0], "MARCH          -44")

    def test_bad_arguments_exit_2_with_one_line_and_nothing_on_standard_output(self):
        cases = {
            ("13", "2024"): "'13' is not a month: a whole number from 1 to 12",
            ("x",): "'x' is not a year",
            ("1", "2", "3"): "too many arguments: '3'",
            ("\x1b[31mred",): "'\\x1b[31mred' is not a year",
        }
        for args, message in cases.items():
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode().splitlines(),
                                 [f"perpetual-calendar: {message}; try 'perpetual-calendar --help'"])

    def test_a_month_that_raises_a_report_prints_nothing_of_it_and_exits_1(self):
        result = run("--julian", "11", "-4792")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(), "perpetual-calendar: Unhandled Error #9: Line: 109 (in main module) "
                                                 "Subscript out of range Continue?\n")
        # Of a year, the months that raise none are printed all the same,
        # and each that does is named.
        result = run("--julian", "-4792")
        self.assertEqual(result.returncode, 1)
        titles = [line.split()[0] for line in result.stdout.decode().splitlines() if line.endswith("-4792")]
        self.assertEqual(titles, ["FEBRUARY", "MAY", "AUGUST", "OCTOBER"])
        self.assertEqual([line.split(":")[1] for line in result.stderr.decode().splitlines()],
                         [f" month {month}" for month in (1, 3, 4, 6, 7, 9, 11, 12)])

    def test_a_write_error_is_reported_and_exits_1(self):
        for args in (("11", "2024"), ("2024",), ("--help",), ("--version",)):
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    result = run(*args, stdout=full)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), "perpetual-calendar: write error: No space left on device\n")


class FrontEndsProgram(unittest.TestCase):
    def test_without_the_front_ends_program_it_says_so_in_one_line_and_exits_1(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        alone = shutil.copy(shutil.which(PROGRAM), folder)
        result = subprocess.run([alone, "--terminal"], env=environment(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=WAIT_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        lines = result.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith(f"perpetual-calendar: cannot start the window and terminal program "
                                            f"{folder}/"), lines)
        # Printing needs no other program.
        self.assertEqual(subprocess.run([alone, "11", "2024"], capture_output=True).stdout.decode().splitlines(),
                         printed_month(2024, 11))

    def test_a_front_ends_program_that_cannot_run_is_named_with_the_reason(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        alone = shutil.copy(shutil.which(PROGRAM), folder)
        front_ends = os.path.join(folder, "libexec", "perpetual-calendar", "perpetual-calendar")
        os.makedirs(os.path.dirname(front_ends))
        with open(front_ends, "w") as file:
            file.write("#!/bin/sh\n")
        os.chmod(front_ends, 0o644)
        result = subprocess.run([alone, "--terminal"], env=environment(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=WAIT_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), f"perpetual-calendar: cannot start the window and terminal program "
                                                 f"{front_ends}: Permission denied\n")

    def test_without_proc_the_message_names_an_absolute_path(self):
        # A mount namespace of the test's own, with an empty /proc: started
        # by a relative path, the program still finds its own directory.
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        shutil.copy(shutil.which(PROGRAM), folder)
        script = 'mount -t tmpfs none /proc || exit 77; exec ./perpetual-calendar --terminal'
        try:
            result = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", script], cwd=folder,
                                    env=environment(), stdin=subprocess.DEVNULL, capture_output=True,
                                    timeout=WAIT_SECONDS)
        except FileNotFoundError:
            self.skipTest("no unshare")
        if result.returncode == 77 or b"unshare:" in result.stderr:
            self.skipTest("no mount namespace of the test's own: " + result.stderr.decode())
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), f"perpetual-calendar: cannot start the window and terminal program "
                                                 f"{os.path.realpath(folder)}/../libexec/perpetual-calendar/"
                                                 f"perpetual-calendar: No such file or directory\n")


if __name__ == "__main__":
    unittest.main()
