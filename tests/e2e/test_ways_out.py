"""Every way out of a run, under a private Xvfb: signals as stop requests,
stops that end a pause at once, and many windows closed together without a
word from the window system."""

import os
import signal
import time
import unittest

from calendar_window import CalendarWindow
from expected_screens import YEAR_QUESTION
from test_window import WindowTest, answer

# How many bells the pause test queues: 5 s of pauses that a stop must cut.
BELLS = 20
BELL_SECONDS = 0.25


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


if __name__ == "__main__":
    unittest.main()
