# SPDX-License-Identifier: MIT
"""Every way out of a run, under a private Xvfb: signals as stop requests,
stops that end a pause at once, many windows closed together without a
word from the window system, and stops that end the run whatever the X
server or the window manager are doing: frozen, or gone."""

import os
import signal
import subprocess
import tempfile
import time
import unittest

from calendar_window import CalendarWindow, PROGRAM, WAIT_SECONDS, X_PROBE
from expected_screens import YEAR_QUESTION, questions, report_text
from test_window import MONTH_13, REPORT, YES_FOCUSED, WindowTest, answer
from window_manager import WindowManager
from x_server import XServer

# How many bells the pause test queues: 5 s of pauses that a stop must cut.
BELLS = 20
BELL_SECONDS = 0.25

# A stop ends the run within a tenth of a second, whatever else hangs; the
# bound leaves a busy machine room.
STOP_BOUND_SECONDS = 1.0
# How long a run is given to get stuck in what hangs before it is stopped.
STUCK_SECONDS = 0.5
NO_DISPLAY = (b"perpetual-calendar: no display found: run it in a graphical session, set DISPLAY, "
              b"or run it in this terminal with --terminal\n")


def started(test, env):
    """The program started bare, with its output in a file: for runs whose
    window may never be seen."""
    output = tempfile.TemporaryFile()
    test.addCleanup(output.close)
    process = subprocess.Popen([PROGRAM], env=env, stdin=subprocess.DEVNULL, stdout=output, stderr=output,
                               start_new_session=True)

    def kill():
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    test.addCleanup(kill)
    return process, output


def stopped(test, process, stop=signal.SIGTERM):
    """Sends the stop signal; the exit status and how long the run took to
    end after it, in seconds."""
    sent = time.monotonic()
    os.kill(process.pid, stop)
    try:
        status = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        test.fail("the stop was not acted on")
    return status, time.monotonic() - sent


def frozen(test, process):
    """Stops a helper process (Xvfb, openbox) until the test ends."""
    os.kill(process.pid, signal.SIGSTOP)
    test.addCleanup(os.kill, process.pid, signal.SIGCONT)


class Signals(WindowTest):
    def test_sigint_sigterm_and_sighup_end_the_run_like_a_stop_request(self):
        for name in ("SIGINT", "SIGTERM", "SIGHUP"):
            with self.subTest(name):
                program = self.start()
                program.keys(*answer("2024"))
                program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
                os.kill(program.process.pid, getattr(signal, name))
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class QuickStops(WindowTest):
    def test_a_stop_ends_the_bells_pause_at_once(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        # Ctrl+G is code 7: each one pauses a quarter of a second. The
        # type-ahead buffer holds 15, so the calendar has at least 15
        # pauses ahead of it when the stop comes.
        program.keys(*["ctrl+g"] * BELLS)
        sent = time.monotonic()
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)
        self.assertLess(time.monotonic() - sent, 14 * BELL_SECONDS,
                        "the stop waited for the pauses to run out")

    def test_a_stop_at_the_closing_prompt_ends_the_run(self):
        program = self.start()
        program.keys(*answer("2024"), *answer("11"), *answer("g"), *answer("q"))
        program.wait_for_screen_row(25, "Press any key to continue")
        program.close_button()
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ManyWindows(WindowTest):
    INSTANCES = 20
    ROUNDS = 10

    def test_twenty_windows_closed_at_once_end_quietly(self):
        # The windows stand on one another, so their screens cannot be read
        # back: each is closed as soon as it is up.
        for round_number in range(self.ROUNDS):
            with self.subTest(round=round_number):
                programs = [CalendarWindow(self.x) for _ in range(self.INSTANCES)]
                for program in programs:
                    self.addCleanup(program.kill)
                for program in programs:
                    program.close_button()
                for program in programs:
                    self.assertEqual(program.wait_for_exit(), 0)
                    self.assertEqual(program.output, b"", "the window system reported an error")


class FrozenXServer(WindowTest):
    """An X server that answers nothing any more: a frozen remote display."""

    def assertStopsQuickly(self, process, output):
        status, took = stopped(self, process)
        self.assertEqual(status, 0)
        self.assertLess(took, STOP_BOUND_SECONDS)
        output.seek(0)
        self.assertEqual(output.read(), b"")

    def test_a_stop_at_a_question_ends_the_run(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        frozen(self, self.x.process)
        time.sleep(STUCK_SECONDS)  # a blink or two sent into the void
        self.assertStopsQuickly(program.process, program.output_file)

    def test_a_stop_at_start_up_ends_the_run(self):
        frozen(self, self.x.process)
        process, output = started(self, self.x.env)
        time.sleep(STUCK_SECONDS)
        self.assertStopsQuickly(process, output)

    def test_a_stop_while_xlib_reads_an_endless_file_at_start_up_ends_the_run(self):
        for name in ("XCOMPOSEFILE", "XAUTHORITY"):
            with self.subTest(name):
                process, output = started(self, dict(self.x.env, **{name: "/dev/zero"}))
                time.sleep(STUCK_SECONDS)
                self.assertStopsQuickly(process, output)


class FrozenWindowManager(WindowTest):
    """A window manager (openbox) that maps nothing any more: the program must
    not wait for it."""

    def setUp(self):
        super().setUp()
        self.manager = WindowManager(self.x)
        self.addCleanup(self.manager.close)

    def test_a_stop_or_a_close_request_at_start_up_ends_the_run(self):
        def close_request(process):
            window = self.x.tool("xdotool", "search", "--pid", str(process.pid), "--name", "^Untitled$").stdout
            sent = time.monotonic()
            self.x.tool(X_PROBE, "close", window.split()[0].decode())
            return process.wait(timeout=WAIT_SECONDS), time.monotonic() - sent

        frozen(self, self.manager.process)
        ways = {"SIGTERM": lambda process: stopped(self, process), "close request": close_request}
        for name, stop in ways.items():
            with self.subTest(name):
                process, output = started(self, self.x.env)
                time.sleep(STUCK_SECONDS)  # the window is made and waits to be mapped
                status, took = stop(process)
                self.assertEqual(status, 0)
                self.assertLess(took, STOP_BOUND_SECONDS)

    def test_a_stop_when_a_report_is_due_ends_the_run(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        frozen(self, self.manager.process)
        program.keys(*MONTH_13)
        # The month's title fails: the report is due, its box never mapped.
        program.wait_for_screen(questions("2024", "13", "g") + [""], cursor=None)
        time.sleep(STUCK_SECONDS)
        status, took = stopped(self, program.process)
        self.assertEqual(status, 0)
        self.assertLess(took, STOP_BOUND_SECONDS)


class KeyBurstAtABox(WindowTest):
    TABS = 10000

    def open_report(self):
        program = self.start()
        program.keys(*MONTH_13)
        return program, program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)

    def test_a_stop_after_a_burst_of_tabs_ends_the_run_at_once(self):
        program, box = self.open_report()
        program.press_keys_at_full_speed(["Tab"] * self.TABS)
        status, took = stopped(self, program.process)
        self.assertEqual(status, 0)
        self.assertLess(took, STOP_BOUND_SECONDS)

    def test_the_box_shows_where_a_burst_of_tabs_left_the_focus(self):
        program, box = self.open_report()
        program.press_keys_at_full_speed(["Tab"] * (self.TABS + 1))
        box = program.wait_for_box(REPORT, report_text(82), [("Yes", False), ("No", True)])
        program.keys("Return")  # No
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class LostDisplay(unittest.TestCase):
    FRONT_ENDS = ("x11",)
    # Start-up takes from a few to some hundred milliseconds: the kills fall
    # before the program reaches the X server, while it makes its window, and
    # after.
    KILL_AFTER_SECONDS = [i * 0.02 for i in range(20)]

    def test_an_x_server_killed_at_any_moment_of_start_up_ends_the_run_without_xlibs_complaint(self):
        for delay in self.KILL_AFTER_SECONDS:
            with self.subTest(delay=delay):
                x = XServer()
                self.addCleanup(x.close)
                process, output = started(self, x.env)
                time.sleep(delay)
                x.kill_holding_its_number()
                status = process.wait(timeout=WAIT_SECONDS)
                output.seek(0)
                said = output.read()
                # Gone before the program reached it: there was no display.
                if status == 1:
                    self.assertEqual(said, NO_DISPLAY)
                else:
                    self.assertEqual((status, said), (0, b""))


class ColourDepths(unittest.TestCase):
    FRONT_ENDS = ("x11",)

    def run_on(self, depth):
        x = XServer(depth=depth)
        self.addCleanup(x.close)
        program = CalendarWindow(x)
        self.addCleanup(program.kill)
        return program

    def test_a_screen_of_30_bits_shows_the_calendar(self):
        program = self.run_on(30)
        program.keys(*answer("2024"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output, b"")

    def test_screens_of_16_and_15_bits_take_the_window(self):
        # Their colours are not the 24-bit ones that captures are read in:
        # the window is shown, and the run goes and ends as ever.
        for depth in (16, 15):
            with self.subTest(depth=depth):
                program = self.run_on(depth)
                program.keys(*answer("2024"), "ctrl+Pause")
                self.assertEqual(program.wait_for_exit(), 0)
                self.assertEqual(program.output, b"")

    def test_a_screen_with_no_visual_to_draw_in_is_named_in_one_line(self):
        # Xvfb's 8-bit screen offers colour-mapped visuals and one true-colour
        # visual whose channels (3, 3, 2 bits, blue on top) the window library
        # has no format for.
        x = XServer(depth=8)
        self.addCleanup(x.close)
        run = subprocess.run([PROGRAM], env=x.env, capture_output=True, timeout=WAIT_SECONDS)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, b"")
        self.assertEqual(run.stderr, b"perpetual-calendar: cannot draw on a display of colour depth 8: "
                                     b"run it in this terminal with --terminal\n")


if __name__ == "__main__":
    unittest.main()
