# SPDX-License-Identifier: MIT
"""End-to-end tests of printing (perpetual-calendar MONTH YEAR, YEAR,
--today, -1, -3, -A, -B, -y): the program run as a script would run it, with
no display, no terminal (a new session, standard input from /dev/null,
standard output a pipe or a file), and what it writes compared with Python's
calendar module; and today's day in reverse video, on a pseudo-terminal.
"""

import datetime
import os
import pty
import re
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


def side_by_side(months, columns=3):
    """Printed months (lists of lines) in rows of `columns`, two blanks
    between blocks as wide as the widest line, an empty line between rows,
    no blanks at line ends."""
    width = max(len(line) for month in months for line in month)
    lines = []
    for first in range(0, len(months), columns):
        if first:
            lines.append("")
        row = months[first:first + columns]
        for index in range(max(len(month) for month in row)):
            lines.append("  ".join(f"{month[index] if index < len(month) else '':<{width}}" for month in row).rstrip())
    return "\n".join(lines) + "\n"


def printed_year(year, columns=3):
    return side_by_side([printed_month(year, month) for month in range(1, 13)], columns)


def month_steps(year, month, steps):
    """The year and month `steps` months on (back when negative)."""
    count = year * 12 + month - 1 + steps
    return count // 12, count % 12 + 1


def printed_around(year, month, before, after):
    return side_by_side([printed_month(*month_steps(year, month, step)) for step in range(-before, after + 1)])


def julian_calendar_date(date):
    """The Julian calendar's date of a Gregorian date: the Julian calendar's
    1 January of year 1 is the Gregorian 30 December of year 0, two days
    before the Gregorian's, and every fourth year is a leap year."""
    days = date.toordinal() + 2  # the day's number in Julian year 1, counted on
    year = 1
    while days > 365 + (year % 4 == 0):
        days -= 365 + (year % 4 == 0)
        year += 1
    for month in range(1, 13):
        length = [31, 28 + (year % 4 == 0), 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
        if days <= length:
            return year, month, days
        days -= length


def assert_refused(test, cases):
    """Each command line of `cases` exits 2, prints nothing, and says its
    message in one line on standard error with the hint to --help."""
    for args, message in cases.items():
        with test.subTest(args=args):
            result = run(*args)
            test.assertEqual((result.returncode, result.stdout), (2, b""))
            test.assertEqual(result.stderr.decode().splitlines(),
                             [f"perpetual-calendar: {message}; try 'perpetual-calendar --help'"])


class Printing(unittest.TestCase):
    def test_a_month_through_a_pipe_with_no_display_and_no_terminal(self):
        result = run("11", "2024", "|", "cat", shell=True)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout.decode(), "\n".join(printed_month(2024, 11)) + "\n")
        self.assertEqual(result.stdout.decode().splitlines()[0], "NOVEMBER        2024")

    def test_printing_loads_no_window_or_terminal_library(self):
        # The dynamic loader names every library it loads when asked to.
        for args in (("11", "2024"), ("2024",), ("--today",), ("-3", "--color=always"), ("-y",), ("--help",), ("x",)):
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
        # Any number of columns; one is the months one under another.
        for columns in (1, 2, 4):
            with self.subTest(columns=columns):
                result = run("--columns", str(columns), "2024")
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), printed_year(2024, columns))
        self.assertEqual(run("--columns=1", "1900").stdout.decode(),
                         "\n\n".join("\n".join(printed_month(1900, month)) for month in range(1, 13)) + "\n")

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
            ("13", "2024"): "'13' is not a month: a whole number from 1 to 12, or a name of three letters or more",
            ("x",): "'x' is not a year",
            ("1", "2", "3"): "too many arguments: '3'",
            ("\x1b[31mred",): "'\\x1b[31mred' is not a year",
        }
        assert_refused(self, cases)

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
        self.assertEqual(re.findall(r"([A-Z]+) +-4792", result.stdout.decode()),
                         ["FEBRUARY", "MAY", "AUGUST", "OCTOBER"])
        self.assertEqual([line.split(":")[1] for line in result.stderr.decode().splitlines()],
                         [f" month {month}" for month in (1, 3, 4, 6, 7, 9, 11, 12)])
        # Of months around a month, each that raises one is named with its year.
        result = run("--julian", "-3", "1", "-4791")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(re.findall(r"([A-Z]+) +(-479\d)", result.stdout.decode()), [("JANUARY", "-4791")])
        self.assertEqual([line.split(":")[1] for line in result.stderr.decode().splitlines()],
                         [" month 12 of -4792", " month 2 of -4791"])

    def test_a_write_error_is_reported_and_exits_1(self):
        for args in (("11", "2024"), ("2024",), ("--help",), ("--version",)):
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    result = run(*args, stdout=full)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), "perpetual-calendar: write error: No space left on device\n")


class PrintingAsCalDoes(unittest.TestCase):
    """-1, -3, -A, -B and -y, around a month given or today's."""

    def test_months_around_a_month_agree_with_pythons_calendar(self):
        cases = {
            ("-3", "11", "2024"): (2024, 11, 1, 1),
            ("11", "2024", "-1"): (2024, 11, 0, 0),
            ("-3", "1", "2024"): (2024, 1, 1, 1),
            ("-A", "2", "-B", "1", "12", "2024"): (2024, 12, 1, 2),
            ("-B13", "2", "2000"): (2000, 2, 13, 0),
            ("-3", "-A", "4", "10", "1582"): (1582, 10, 1, 4),
        }
        for args, (year, month, before, after) in cases.items():
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), printed_around(year, month, before, after))
        result = run("--columns", "1", "-3", "11", "2024")
        self.assertEqual(result.stdout.decode(),
                         "\n\n".join("\n".join(printed_month(2024, month)) for month in (10, 11, 12)) + "\n")

    def test_without_a_month_they_print_around_today(self):
        cases = {
            ("-1",): lambda d: printed_around(d.year, d.month, 0, 0),
            ("-3",): lambda d: printed_around(d.year, d.month, 1, 1),
            ("-A", "2"): lambda d: printed_around(d.year, d.month, 0, 2),
            ("--today", "-B", "1"): lambda d: printed_around(d.year, d.month, 1, 0),
            ("-y",): lambda d: printed_year(d.year),
        }
        for args, expected in cases.items():
            with self.subTest(args=args):
                before = datetime.date.today()
                result = run(*args)
                after = datetime.date.today()
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertIn(result.stdout.decode(), [expected(before), expected(after)])

    def test_negative_years_after_two_dashes_or_as_numbers_that_are_no_option(self):
        for args, year in ((("--", "-3"), "-3"), (("-44",), "-44"), (("-J", "--", "-13"), "-13")):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                lines = result.stdout.decode().splitlines()
                self.assertEqual(re.findall(r"([A-Z]+) +(-\d+)", lines[0]),
                                 [("JANUARY", year), ("FEBRUARY", year), ("MARCH", year)])
                self.assertEqual(len(lines), 4 * 8 + 3)

    def test_ambiguous_and_mismatched_forms_are_refused_with_a_hint(self):
        cases = {
            ("-13",): "'-13' could be the year -13 or the options -1 -3: write the year after --, "
                      "or the options apart",
            ("2024", "-3"): "-3 goes with MONTH YEAR or with nothing, not with YEAR alone "
                            "(a year -3 is written after --)",
            ("-y", "11", "2024"): "-y prints a whole year: give it YEAR alone, not MONTH YEAR",
            ("--columns", "5", "2024"): "--columns needs a whole number from 1 to 4, not '5'",
            ("-3", "--color=yes"): "--color takes auto, always or never, not 'yes'",
        }
        assert_refused(self, cases)


def week_numbered(year, month):
    """A printed month with its ISO weeks at the left, by Python's
    isocalendar: the Monday of each week row that holds a day names it."""
    lines = printed_month(year, month)
    first = datetime.date(year, month, 1)
    numbered = ["   " + lines[0], "Wk " + lines[1]]
    for row, line in enumerate(lines[2:]):
        monday = first + datetime.timedelta(days=7 * row - first.weekday())
        numbered.append(f"{monday.isocalendar()[1]:2d} {line}" if line else "")
    return numbered


class NamesWeeksEasterAndAChosenToday(unittest.TestCase):
    """Month names, -m, -w, -e, -o, --easter, -H and --colour."""

    def test_command_lines_and_what_they_print(self):
        march = "\n".join(printed_month(2024, 3)) + "\n"
        cases = {
            ("march", "2024"): march,
            ("MAR", "2024"): march,
            ("-m", "3", "-H", "2024-05-01"): march,
            ("-H", "2023-07-04", "-1"): "\n".join(printed_month(2023, 7)) + "\n",
            ("-H", "2023-07-04", "-y"): printed_year(2023),
            ("-H", "1999-12-31", "-m", "jan", "-A", "1"): side_by_side([printed_month(1999, 1),
                                                                       printed_month(1999, 2)]),
            ("-w", "2024"): side_by_side([week_numbered(2024, month) for month in range(1, 13)]),
            ("-w", "-3", "jan", "2021"): side_by_side([week_numbered(*month_steps(2021, 1, step))
                                                       for step in (-1, 0, 1)]),
            ("-w", "--columns", "1", "-m", "2", "2015"): "\n".join(week_numbered(2015, 2)) + "\n",
            ("-e", "2024"): "2024-03-31\n",
            ("-o", "2024"): "2024-05-05\n",
            ("-e", "-J", "2024"): "2024-04-22\n",
            ("-e", "-H", "2025-01-01"): "2025-04-20\n",
            ("-o", "--", "1"): "0001-03-25\n",
        }
        for args, expected in cases.items():
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stderr.decode()), (0, ""))
                self.assertEqual(result.stdout.decode(), expected)

    def test_the_chosen_today_and_easter_are_marked_under_the_color_rules(self):
        for args, marks in ((("--easter", "--color=always", "-1", "mar", "2024"), [(6, 18, 31)]),
                            (("--easter", "--colour=always", "-H", "2024-03-31", "-1"), [(6, 18, 31)]),
                            (("--easter", "--color=always", "-H", "2024-03-04", "-1"), [(3, 0, 4), (6, 18, 31)]),
                            (("--easter", "-J", "--colour=always", "-H", "2024-04-01", "-1"),
                             [(2, 18, 1), (5, 18, 22)]),
                            (("--easter", "-1", "mar", "2024"), [])):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                lines = result.stdout.decode().splitlines()
                found = [(row, match.start() - 9 * index, int(match.group(1)))
                         for row, line in enumerate(lines)
                         for index, match in enumerate(re.finditer(REVERSE_PATTERN, line))]
                self.assertEqual(found, marks, lines)

    def test_refusals_are_one_line_with_the_hint(self):
        cases = {
            ("ju", "2024"): "'ju' could be june or july: give three letters of a month's name or more",
            ("-m", "13"): "'13' is not a month: a whole number from 1 to 12, or a name of three letters or more",
            ("-w", "-J", "2024"): "-w numbers the weeks of ISO 8601, which are Gregorian: --julian does not apply",
            ("-e", "3", "2024"): "-e prints the date of Easter: give it YEAR alone, not MONTH YEAR",
            ("-o", "0"): "-o gives Easter of the whole years from 1 to 9999, not '0'",
            ("-H", "2023-02-29", "-1"): "-H needs a day of the Gregorian calendar written YYYY-MM-DD, from 0001, "
                                        "not '2023-02-29'",
            ("-H", "2024-03-15"): "-w, --easter and -H apply only to printing: MONTH YEAR, YEAR, --today, -y, -m, "
                                  "-1, -3, -A, -B, -e or -o",
        }
        assert_refused(self, cases)


REVERSE = "\x1b[7m"
REVERSE_OFF = "\x1b[27m"
REVERSE_PATTERN = r"\x1b\[7m([ \d]\d)\x1b\[27m"  # 9 characters besides the day's two


def run_on_terminal(*args, env):
    """The program's standard output a pseudo-terminal: what it wrote, with
    the terminal's carriage returns taken out."""
    controller, terminal = pty.openpty()
    try:
        process = subprocess.Popen([PROGRAM, *args], env=env, stdin=subprocess.DEVNULL, stdout=terminal,
                                   stderr=subprocess.PIPE, start_new_session=True)
        os.close(terminal)
        terminal = None
        output = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:  # the terminal is gone with the last writer
                break
            if not chunk:
                break
            output += chunk
        process.wait(timeout=WAIT_SECONDS)
        stderr = process.stderr.read()
        process.stderr.close()
    finally:
        os.close(controller)
        if terminal is not None:
            os.close(terminal)
    return process.returncode, output.decode().replace("\r\n", "\n"), stderr


def unmarked(output):
    return output.replace(REVERSE, "").replace(REVERSE_OFF, "")


def place_of(date, day):
    """The line and column of `day` in a month printed alone, `date` being
    that day: its week row below the title and header, its weekday's cell."""
    first = (date - datetime.timedelta(days=day - 1)).weekday()
    return 2 + (first + day - 1) // 7, 3 * date.weekday()


class TodayInReverseVideo(unittest.TestCase):
    def assert_marked_once(self, output, day, place):
        """One cell in reverse video: `day`'s two characters, at `place`."""
        lines = output.splitlines()
        marked = [(row, line.index(REVERSE)) for row, line in enumerate(lines) if REVERSE in line]
        self.assertEqual(marked, [place], output)
        row, column = place
        self.assertEqual(lines[row][column:].split(REVERSE_OFF)[0], REVERSE + f"{day:2d}")

    def test_on_a_terminal_today_is_in_reverse_video_unless_asked_not_to_be(self):
        plain = dict(environment(), TERM="xterm")
        for args, env, marks in ((("-1",), plain, True),
                                 (("--today",), dict(plain, NO_COLOR="1"), False),
                                 (("--today",), dict(plain, TERM="dumb"), False),
                                 (("-1", "--color=never"), plain, False),
                                 (("-1", "--color=always"), dict(plain, NO_COLOR="1"), True)):
            with self.subTest(args=args, env={key: env.get(key) for key in ("TERM", "NO_COLOR")}):
                before = datetime.date.today()
                status, output, stderr = run_on_terminal(*args, env=env)
                after = datetime.date.today()
                self.assertEqual((status, stderr), (0, b""))
                today = before if unmarked(output) == "\n".join(printed_month(before.year, before.month)) + "\n" \
                    else after
                self.assertEqual(unmarked(output), "\n".join(printed_month(today.year, today.month)) + "\n")
                if marks:
                    self.assert_marked_once(output, today.day, place_of(today, today.day))
                else:
                    self.assertNotIn("\x1b", output)

    def test_always_marks_in_a_pipe_too_and_the_julian_date_with_julian(self):
        before = datetime.date.today()
        gregorian = run("-3", "--color=always").stdout.decode()
        julian = run("-J", "-1", "--color=always").stdout.decode()
        after = datetime.date.today()
        for today in (before, after):
            year, month, day = julian_calendar_date(today)
            if re.match(f"^{TITLES[month]} +{year}$", julian.splitlines()[0]):
                break
        self.assertRegex(julian.splitlines()[0], f"^{TITLES[month]} +{year}$")
        self.assert_marked_once(julian, day, place_of(today, day))
        self.assertEqual(gregorian.count(REVERSE), 1)
        self.assertIn(unmarked(gregorian), [printed_around(d.year, d.month, 1, 1) for d in (before, after)])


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
        self.assertTrue(lines[0].startswith(f"perpetual-calendar: cannot start the terminal program "
                                            f"{folder}/"), lines)
        # Printing needs no other program.
        self.assertEqual(subprocess.run([alone, "11", "2024"], capture_output=True).stdout.decode().splitlines(),
                         printed_month(2024, 11))

    def test_a_front_ends_program_that_cannot_run_is_named_with_the_reason(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        alone = shutil.copy(shutil.which(PROGRAM), folder)
        front_end = os.path.join(folder, "libexec", "perpetual-calendar", "terminal")
        os.makedirs(os.path.dirname(front_end))
        with open(front_end, "w") as file:
            file.write("#!/bin/sh\n")
        os.chmod(front_end, 0o644)
        result = subprocess.run([alone, "--terminal"], env=environment(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=WAIT_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(), f"perpetual-calendar: cannot start the terminal program "
                                                 f"{front_end}: Permission denied\n")

    def test_without_proc_the_message_names_an_absolute_path(self):
        # A mount namespace of the test's own, with an empty /proc: started
        # by a relative path, the program still finds its own directory.
        if "ASAN_OPTIONS" in os.environ:
            self.skipTest("the sanitizers' runtime reads /proc itself")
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
        self.assertEqual(result.stderr.decode(), f"perpetual-calendar: cannot start the terminal program "
                                                 f"{os.path.realpath(folder)}/../libexec/perpetual-calendar/"
                                                 f"terminal: No such file or directory\n")


if __name__ == "__main__":
    unittest.main()
