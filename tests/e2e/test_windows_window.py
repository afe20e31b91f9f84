# SPDX-License-Identifier: MIT
"""End-to-end tests of the Windows program's window (perpetual-calendar.exe,
cross-built by scripts/windows.sh) under wine, on a private Xvfb with a
window manager (tests/e2e/wine_session.py).

As for the X11 window, every check reads the whole text screen back from
the window's pixels and compares all 25 rows; keys go in through XTEST, and
wine hands them to the program as Windows would. A report is a message box
of the system's own: it is found by its title, and what its keys do is seen
on the screen and in the exit status."""

import os
import subprocess
import time
import unittest

from calendar_window import FONT, POLL_SECONDS, WAIT_SECONDS, X_PROBE
from expected_screens import REPORT_TITLE, YEAR_QUESTION, first_month, questions
from screen_decoder import decode_cells
from window_checks import MONTH_13, DialogueChecks, StopChecks, WindowHelpers
from wine_session import WineSession
from x_server import end_process

NATIVE_PROGRAM = os.environ.get("CALENDAR_PROGRAM", "perpetual-calendar")


class WineWindowTest(WindowHelpers, unittest.TestCase):
    FRONT_ENDS = ("windows",)  # what the build must have (list_test_classes.py)
    SCREEN = "1024x768"  # the size of the X server's screen

    @classmethod
    def setUpClass(cls):
        cls.session = WineSession(cls.SCREEN)
        cls.x = cls.session.x

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def start(self, *args):
        program = self.session.start(args)
        self.addCleanup(program.kill)
        return program

    def assertEndsWithStatus0AndClosesItsWindow(self, program):
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output.decode(errors="replace"), "", "the program writes nothing")
        # The X server takes the windows down as it notices the connection
        # gone, which on a busy machine may come a moment after the exit.
        deadline = time.monotonic() + WAIT_SECONDS
        while program.windows_titled("Untitled") and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        self.assertEqual(program.windows_titled("Untitled"), [])

    def wait_for_box(self, program, other_than=()):
        """The report box this run shows, a window titled as the report that
        has the keyboard; not one of `other_than`, boxes already answered."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            boxes = [box for box in program.windows_titled(REPORT_TITLE) if box not in other_than]
            if boxes and program.keyboard_focus() == boxes[0]:
                return boxes[0]
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"no new report box with the keyboard; boxes: {program.windows_titled(REPORT_TITLE)}")

    def open_report(self):
        """Starts a run that reports month 13; returns it and the box."""
        program = self.start()
        program.keys(*MONTH_13)
        return program, self.wait_for_box(program)

    def assertBoxStaysUp(self, program, box):
        """The box is still up, unanswered, a moment after a key."""
        time.sleep(0.5)
        self.assertEqual(program.windows_titled(REPORT_TITLE), [box])
        self.assertIsNone(program.process.poll())


class Dialogue(DialogueChecks, WineWindowTest):
    def test_the_window_opens_titled_untitled_with_a_640x400_inside(self):
        program = self.start()
        self.assertEqual(self.x.geometry(program.window)[2:], (640, 400))
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1, placed=(0, 0, 640, 400))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_the_cursor_blinks_while_a_question_waits(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        # The cursor's cell alone, read again and again: lit, then dark, or
        # the other way round, within two blink phases and a bit.
        seen = set()
        deadline = time.monotonic() + 3
        while seen != {True, False} and time.monotonic() < deadline:
            cell = self.x.tool(X_PROBE, "capture", program.window, "48", "0", "8", "16").stdout
            seen.add(decode_cells(cell, FONT, scale=1).cursor is not None)
            time.sleep(POLL_SECONDS)
        self.assertEqual(seen, {True, False}, "the cursor's looks seen")
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_control_keys_become_code_page_437_and_extended_keys_add_nothing(self):
        program = self.start()
        self.ask_first_month(program, 2024, 11)
        # Ctrl+A is code 1 and Esc code 27, shown as ☺ and ←; Alt+X, F1,
        # Home and the keypad's arrows are extended keys, which add nothing
        # to an answer: above all, Alt+X must not type an x.
        program.keys("ctrl+a", "alt+x", "Escape", "F1", "Home", "KP_Left", "x")
        program.wait_for_screen(first_month(2024, 11, "☺←x"), cursor=(14, 54))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_wrong_command_line_ends_with_the_linux_programs_status(self):
        for args in (["--scale", "9"], ["--no-such-option"], ["13", "2024"]):
            with self.subTest(args=args):
                native = subprocess.run([NATIVE_PROGRAM, *args], capture_output=True).returncode
                self.assertNotEqual(native, 0)
                self.assertEqual(self.session.run(*args), native)


class Reports(WineWindowTest):
    def test_month_13_is_reported_and_yes_goes_on_until_no_ends_the_run(self):
        asked = questions("2024", "13", "g")
        for name, yes, no in (("Enter and Escape", "Return", "Escape"), ("Y and N", "y", "n"),
                              ("Space and Tab, Space", "space", None)):
            with self.subTest(name):
                program, box = self.open_report()
                # The title line fails: the empty row before it is written,
                # the title is not; the box stands over that screen.
                program.wait_for_screen(asked + [""], cursor=None, covered=self.covered_cells(program, box))
                # Alt and Ctrl with Y or N, and keys of no button, answer nothing.
                program.keys("alt+y", "ctrl+n", "x", "F1")
                self.assertBoxStaysUp(program, box)
                program.keys(yes)
                # Going on writes the header where the title would have
                # stood; the grid fill then fails on the month's length: a
                # new box.
                second = self.wait_for_box(program, other_than=[box])
                program.wait_for_screen(asked + ["", "Mo Tu We Th Fr SA SU"], cursor=None,
                                        covered=self.covered_cells(program, second))
                if no is None:
                    program.keys("Tab", "space")  # the focus on No, pressed
                else:
                    program.keys(no)
                self.assertEndsWithStatus0AndClosesItsWindow(program)
                self.assertEqual(program.windows_titled(REPORT_TITLE), [])

    def test_repeats_of_a_key_held_as_the_box_comes_up_answer_nothing(self):
        program = self.start()
        # The Enter that answers the last question stays down: the X
        # server repeats it into the box that comes up.
        program.keys(*MONTH_13[:-1])
        self.x.tool("xdotool", "keydown", "Return")
        try:
            box = self.wait_for_box(program)
            time.sleep(1.5)  # the server's repeat starts after 660 ms, 25 a second
        finally:
            self.x.tool("xdotool", "keyup", "Return")
        self.assertBoxStaysUp(program, box)
        program.keys("n")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_closing_the_box_counts_as_no(self):
        program, box = self.open_report()
        program.close_button(box)
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_the_box_keeps_the_keyboard_when_the_window_is_clicked(self):
        program, box = self.open_report()
        self.x.tool("xdotool", "mousemove", "--window", program.window, "20", "20", "click", "1")
        # N answers the box, not the calendar's next question: the run ends.
        program.keys("n")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class WaysOut(StopChecks, WineWindowTest):
    def test_a_stop_while_the_box_is_up_ends_the_run_at_once(self):
        ways = {
            "close button of the window": lambda program, box: program.close_button(),
            "Alt+F4 in the box": lambda program, box: program.keys("alt+F4"),
            "Ctrl+Break in the box": lambda program, box: program.keys("ctrl+Pause"),
        }
        for name, stop in ways.items():
            with self.subTest(name):
                program, box = self.open_report()
                stop(program, box)
                self.assertEndsWithStatus0AndClosesItsWindow(program)
                self.assertEqual(program.windows_titled(REPORT_TITLE), [])


class Clipboard(WineWindowTest):
    def read_clipboard(self):
        """The clipboard's text as X clients read it, None while nobody owns it."""
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.x.env, capture_output=True,
                                timeout=WAIT_SECONDS)
        return result.stdout.decode() if result.returncode == 0 else None

    def own_clipboard(self, text):
        """Offers this text as the clipboard through an xclip that serves it
        until the test ends."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=self.x.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        deadline = time.monotonic() + WAIT_SECONDS
        while self.read_clipboard() != text:
            self.assertLess(time.monotonic(), deadline, "xclip never took the clipboard")
            time.sleep(POLL_SECONDS)

    def test_copy_puts_exactly_the_screens_text_on_the_clipboard(self):
        # The screen's rows as lines without their trailing blanks, down to
        # the last row that holds anything; ☺ and é as themselves.
        expected = "\n".join(line.rstrip() for line in first_month(2024, 11, "☺é"))
        for keys in ("ctrl+Insert", "ctrl+shift+c"):
            with self.subTest(keys):
                self.own_clipboard("é")
                program = self.start()
                self.ask_first_month(program, 2024, 11)
                program.keys("ctrl+a", "shift+Insert")
                program.wait_for_screen(first_month(2024, 11, "☺é"))
                program.keys(keys)
                deadline = time.monotonic() + WAIT_SECONDS
                while self.read_clipboard() != expected and time.monotonic() < deadline:
                    time.sleep(POLL_SECONDS)
                self.assertEqual(self.read_clipboard(), expected)
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_paste_types_the_clipboards_text_with_the_paste_rules(self):
        # Line breaks of each kind are Enter; é types its code, € and the
        # glyph of Backspace (◘) type nothing: a paste never acts as a
        # control key.
        for keys in ("shift+Insert", "ctrl+shift+v"):
            with self.subTest(keys):
                self.own_clipboard("2024\r\n11\ngé€◘")
                program = self.start()
                program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                program.keys(keys)
                program.wait_for_screen(questions("2024", "11", "gé"), cursor=(3, 27))
                program.keys("BackSpace", "Return")
                program.wait_for_screen(first_month(2024, 11), cursor=(14, 51))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class Scaling(WineWindowTest):
    SCREEN = "1600x1000"

    def wait_for_size(self, program, width, height):
        """Waits until the window's inside is width x height."""
        deadline = time.monotonic() + WAIT_SECONDS
        while self.x.geometry(program.window)[2:] != (width, height) and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        self.assertEqual(self.x.geometry(program.window)[2:], (width, height))

    def test_scale_option_opens_the_window_that_many_times_larger(self):
        program = self.start("--scale", "2")
        self.wait_for_size(program, 1280, 800)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2, placed=(0, 0, 1280, 800))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_ctrl_plus_minus_and_0_step_the_scale_about_the_centre(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        x, y, _, _ = self.x.geometry(program.window)
        program.keys("ctrl+plus")
        self.wait_for_size(program, 1280, 800)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2)
        # Scale 3 does not fit 1600x1000 with the frame: the largest 8:5
        # screen that fits, filled between whole scales.
        program.keys("ctrl+plus")
        deadline = time.monotonic() + WAIT_SECONDS
        while self.x.geometry(program.window)[2] <= 1280 and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        _, _, width, height = self.x.geometry(program.window)
        self.assertGreater(width, 1280 + 64)
        self.assertLessEqual(abs(width * 5 - height * 8), 4, "the screen's 8:5 shape, rounded to whole pixels")
        program.wait_for_screen([YEAR_QUESTION], scale=0)
        program.keys("ctrl+minus")
        self.wait_for_size(program, 1280, 800)
        program.keys("ctrl+0")
        self.wait_for_size(program, 640, 400)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1, placed=(0, 0, 640, 400))
        self.assertEqual(self.x.geometry(program.window)[:2], (x, y), "back where it stood")
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_alt_enter_toggles_fullscreen_and_back_where_it_stood(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        before = self.x.geometry(program.window)
        program.keys("alt+Return")
        self.wait_for_size(program, 1600, 1000)
        # 1600x1000 is 2.5 times 640x400: filled, the whole of it.
        program.wait_for_screen([YEAR_QUESTION], scale=0, placed=(0, 0, 1600, 1000))
        program.keys("Escape", "2")  # Escape does not leave fullscreen
        program.wait_for_screen(["year? 2"], scale=0, placed=(0, 0, 1600, 1000))
        program.keys("alt+Return")
        self.wait_for_size(program, 640, 400)
        self.assertEqual(self.x.geometry(program.window), before)
        program.wait_for_screen(["year? 2"], cursor=(1, 8), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_fullscreen_option_opens_the_window_fullscreen(self):
        program = self.start("--fullscreen")
        self.wait_for_size(program, 1600, 1000)
        program.wait_for_screen([YEAR_QUESTION], scale=0, placed=(0, 0, 1600, 1000))
        program.keys("alt+Return")
        self.wait_for_size(program, 640, 400)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_size_given_by_the_user_shows_the_screen_as_on_linux(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        # As wide as scale 2, taller: scale 2, centred on black.
        self.x.tool("xdotool", "windowsize", program.window, "1280", "900")
        self.wait_for_size(program, 1280, 900)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2, placed=(0, 50, 1280, 800))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)
