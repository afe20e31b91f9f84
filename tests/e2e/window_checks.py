# SPDX-License-Identifier: MIT
"""The checks of the dialogue and of the stops that hold in every window of
the calendar's: the X11 window (test_window.py) and the Windows program's
under wine (test_windows_window.py). A test class takes them with its own
start() and assertEndsWithStatus0AndClosesItsWindow()."""

from expected_screens import (CLOSING_PROMPT, NAVIGATION_QUESTION, YEAR_QUESTION, first_month, gregorian_month,
                              print_area)


def answer(text):
    """The keys that type this answer, letters and digits only, and Enter."""
    return list(text) + ["Return"]


MONTH_13 = [*answer("2024"), *answer("13"), *answer("g")]


class WindowHelpers:
    """Steps and reckonings that every window's tests share."""

    def covered_cells(self, program, window):
        """The cells of the calendar's window that this window, with its
        frame, lies over."""
        wx, wy, _, _ = self.x.geometry(program.window)
        bx, by, bw, bh = self.x.outer_geometry(window)
        return frozenset((row, column) for row in range(1, 26) for column in range(1, 81)
                         if bx < wx + column * 8 and wx + (column - 1) * 8 < bx + bw
                         and by < wy + row * 16 and wy + (row - 1) * 16 < by + bh)

    def ask_first_month(self, program, year, month):
        # One burst: keys typed before a question is asked wait their turn.
        program.keys(*answer(str(year)), *answer(str(month)), *answer("g"))
        program.wait_for_screen(first_month(year, month), cursor=(14, len(NAVIGATION_QUESTION) + 1))


class DialogueChecks(WindowHelpers):
    def test_first_month(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.ask_first_month(program, 2024, 11)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_refused_key_and_backspace(self):
        program = self.start()
        program.keys("2", "0", "x", "2")
        program.wait_for_screen(["year? 202"], cursor=(1, 10))
        program.keys("BackSpace")
        program.wait_for_screen(["year? 20"], cursor=(1, 9))
        program.keys(*answer("25"))
        program.wait_for_screen(["year? 2025", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_next_and_previous_across_a_year_end(self):
        program = self.start()
        self.ask_first_month(program, 2024, 12)
        transcript = first_month(2024, 12, "N") + gregorian_month(2025, 1) + [NAVIGATION_QUESTION]
        program.keys(*answer("N"))
        program.wait_for_screen(print_area(transcript), cursor=(24, 51))
        transcript[-1] += "p"
        transcript += gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
        program.keys(*answer("p"))
        program.wait_for_screen(print_area(transcript), cursor=(24, 51))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_different_asks_the_three_questions_again_below(self):
        program = self.start()
        self.ask_first_month(program, 2024, 11)
        program.keys(*answer("D"))
        program.wait_for_screen(first_month(2024, 11, "D") + [YEAR_QUESTION], cursor=(15, 7))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_closing_prompt_and_a_key_end_with_status_0(self):
        program = self.start()
        self.ask_first_month(program, 2024, 11)
        program.keys(*answer("q"))
        rows = first_month(2024, 11, "q") + [""] * 10 + [CLOSING_PROMPT]
        program.wait_for_screen(rows, cursor=None)
        program.keys("Left")  # an extended key counts as a key here
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class StopChecks:
    def test_a_stop_request_while_a_question_waits_ends_the_run_at_once(self):
        ways = {
            "close button": lambda program: program.close_button(),
            "Alt+F4": lambda program: program.keys("alt+F4"),
            "Ctrl+Break": lambda program: program.keys("ctrl+Pause"),
        }
        for name, stop in ways.items():
            with self.subTest(name):
                program = self.start()
                program.keys(*answer("2024"))
                program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
                stop(program)
                self.assertEndsWithStatus0AndClosesItsWindow(program)
