"""End-to-end tests of the program in its window, under a private Xvfb.

Every check reads the whole text screen back from the window's pixels and
compares all 25 rows; keys go in through XTEST as a user would type them.
"""

import os
import signal
import subprocess
import time
import unittest

from calendar_window import CalendarWindow, PROGRAM, X_PROBE, WAIT_SECONDS
from expected_screens import (CLOSING_PROMPT, NAVIGATION_QUESTION, YEAR_QUESTION,
                              gregorian_month, print_area, questions)
from key_storm import storm, typed_length, wait_until_settled
from x_server import XServer


def answer(text):
    """The keys that type this answer, letters and digits only, and Enter."""
    return list(text) + ["Return"]


def first_month(year, month, typed=""):
    """The screen rows after the first request, with `typed` typed at the
    navigation question."""
    return questions(str(year), str(month), "g") + gregorian_month(year, month) + [NAVIGATION_QUESTION + typed]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.x = XServer()
        self.addCleanup(self.x.close)

    def start(self, env=None):
        program = CalendarWindow(self.x, env)
        self.addCleanup(program.kill)
        return program

    def assertEndsWithStatus0AndClosesItsWindow(self, program):
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output, b"", "the program writes nothing but its screen")
        self.assertNotIn("Untitled", self.x.top_level_windows())

    def ask_first_month(self, program, year, month):
        # One burst: keys typed before a question is asked wait their turn.
        program.keys(*answer(str(year)), *answer(str(month)), *answer("g"))
        program.wait_for_screen(first_month(year, month), cursor=(14, len(NAVIGATION_QUESTION) + 1))


class Dialogue(WindowTest):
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

    def test_typed_text_becomes_code_page_437_and_other_keys_add_nothing(self):
        # Keys of their own for é, € and ½, as a national keyboard map has.
        # SDL knows no code for such keys, so their text comes without a key
        # press event, right after the extended keys below.
        self.x.tool(X_PROBE, "map-keys", "eacute", "EuroSign", "onehalf")
        program = self.start()
        self.ask_first_month(program, 2024, 11)
        # Ctrl+A is code 1 and Esc code 27, shown as ☺ and ←. Alt+X, F1 and
        # Home are extended keys, which add nothing to an answer: above all,
        # Alt+X must not type an x. é and ½ have codes; € has none.
        program.keys("ctrl+a", "alt+x", "Escape", "F1", "Home")
        program.type_text("é€½")
        program.wait_for_screen(first_month(2024, 11, "☺←é½"), cursor=(14, 55))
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


class StopRequests(WindowTest):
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

    def test_losing_the_display_ends_the_run(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.x.close()
        self.assertEqual(program.wait_for_exit(), 0)


class KeyStorms(WindowTest):
    def test_a_storm_of_keys_leaves_the_question_waiting_and_answering_normally(self):
        # Each storm presses Ctrl, Alt and Shift on their own only, so none of
        # its keys may come out as Enter (Ctrl+M), a control code or a stop.
        # A program held up for a moment (a busy machine) finds the whole
        # storm waiting at once, which is when the window library's view of
        # the modifiers went wrong.
        for seed, held_up in ((1, False), (2, False), (3, True), (4, True)):
            with self.subTest(seed=seed, held_up=held_up):
                program = self.start()
                program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                if held_up:
                    os.kill(program.process.pid, signal.SIGSTOP)
                program.press_keys_at_full_speed(storm(3000, seed))
                if held_up:
                    os.kill(program.process.pid, signal.SIGCONT)
                lines, cursor = wait_until_settled(program)
                self.assertIsNone(program.process.poll(), "the program ended")
                length = typed_length(YEAR_QUESTION, lines, cursor)
                shown = "\n".join(line.rstrip() for line in lines if line.strip())
                self.assertIsNotNone(length, f"not at the year question any more:\n{shown}")
                program.keys(*["BackSpace"] * length)
                program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                self.ask_first_month(program, 2024, 11)
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


    def test_a_modifier_tapped_around_a_key_is_not_held_for_it(self):
        # At full speed the window library loses the first release of a
        # modifier pressed again at once, and took Pause for Ctrl+Break,
        # F4 for Alt+F4 and m for Ctrl+M, which is Enter.
        for keys in (["Control_L", "Pause", "Control_L"], ["Alt_L", "F4", "Alt_L"],
                     ["Control_R", "m", "Control_R"]):
            with self.subTest(keys=keys):
                program = self.start()
                program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                program.press_keys_at_full_speed(keys)
                program.keys(*answer("2024"))
                program.wait_for_screen([YEAR_QUESTION + "2024", "month(1-12)? "], cursor=(2, 14))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_ctrl_break_typed_in_a_burst_stops_even_when_the_program_reads_it_late(self):
        # By the time the program reads the keys, Ctrl is long released: only
        # the press's own record of the modifiers still says it was held.
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        os.kill(program.process.pid, signal.SIGSTOP)
        self.x.tool("xdotool", "key", "--delay", "0", "ctrl+Pause")
        os.kill(program.process.pid, signal.SIGCONT)
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class KeyboardLayouts(WindowTest):
    def test_dead_keys_and_altgr_type_their_characters_on_german_and_french_layouts(self):
        # Each list types ü, é and @ (through a dead key, a key of its own
        # and AltGr), then Ctrl+A, which is code 1, shown as ☺, and Alt+X,
        # which adds nothing.
        layouts = {
            "de": ["udiaeresis", "dead_acute", "e", "ISO_Level3_Shift+q", "ctrl+a", "alt+x"],
            "fr": ["dead_diaeresis", "u", "eacute", "ISO_Level3_Shift+agrave", "ctrl+a", "alt+x"],
        }
        for layout, keys in layouts.items():
            with self.subTest(layout):
                self.x.tool("setxkbmap", layout)
                program = self.start()
                self.ask_first_month(program, 2024, 11)
                program.keys(*keys)
                program.wait_for_screen(first_month(2024, 11, "üé@☺"), cursor=(14, 55))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class ErrorReport(WindowTest):
    def find_box(self, title, lines):
        """Waits for the box with this title to show these lines of text."""
        for _ in range(int(WAIT_SECONDS / 0.1)):
            box = self.x.top_level_windows().get(title)
            if box is not None:
                shown = self.x.tool(X_PROBE, "find-text", box, *lines, ok_codes=(0, 1))
                if shown.returncode == 0:
                    return box
            time.sleep(0.1)
        self.fail(f"no box {title!r} showing {lines}: {self.x.top_level_windows()}")

    def covered_cells(self, program, box):
        """The cells of the calendar window that the box lies over."""
        wx, wy, _, _ = self.x.geometry(program.window)
        bx, by, bw, bh = self.x.geometry(box)
        return frozenset((row, column) for row in range(1, 26) for column in range(1, 81)
                         if bx < wx + column * 8 and wx + (column - 1) * 8 < bx + bw
                         and by < wy + row * 16 and wy + (row - 1) * 16 < by + bh)

    def test_month_13_is_reported_and_yes_goes_on_until_no_ends_the_run(self):
        program = self.start()
        program.keys(*answer("2024"), *answer("13"), *answer("g"))
        asked = questions("2024", "13", "g")

        # The title line fails: the empty row before it is written, the
        # title is not, and the report stands over that screen.
        box = self.find_box("Unhandled Error #9",
                            ["Line: 82 (in main module)", "Subscript out of range", "Continue?"])
        program.wait_for_screen(asked + [""], cursor=None, covered=self.covered_cells(program, box))
        program.focus(box)
        program.keys("Return")  # Yes

        # Going on writes the header where the title would have stood; the
        # grid fill then fails on the month's length.
        box = self.find_box("Unhandled Error #9",
                            ["Line: 106 (in main module)", "Subscript out of range", "Continue?"])
        program.wait_for_screen(asked + ["", "Mo Tu We Th Fr SA SU"], cursor=None,
                                covered=self.covered_cells(program, box))
        program.focus(box)
        program.keys("Escape")  # No
        self.assertEndsWithStatus0AndClosesItsWindow(program)
        self.assertNotIn("Unhandled Error #9", self.x.top_level_windows())

    def test_closing_the_report_without_a_button_counts_as_no(self):
        program = self.start()
        program.keys(*answer("2024"), *answer("13"), *answer("g"))
        box = self.find_box("Unhandled Error #9", ["Line: 82 (in main module)"])
        self.x.tool(X_PROBE, "close", box)
        self.assertEndsWithStatus0AndClosesItsWindow(program)
        self.assertNotIn("Unhandled Error #9", self.x.top_level_windows())


class NoWindow(WindowTest):
    def test_without_a_display_the_program_ends_with_status_1_showing_nothing(self):
        cases = {
            "no display": {k: v for k, v in self.x.env.items() if k != "DISPLAY"},
            "a display that does not exist": dict(self.x.env, DISPLAY=":65000"),
            # What SDL falls back to when it finds no display.
            "offscreen driver": dict(self.x.env, SDL_VIDEODRIVER="offscreen"),
            "dummy driver": dict(self.x.env, SDL_VIDEODRIVER="dummy"),
        }
        for name, env in cases.items():
            with self.subTest(name):
                run = subprocess.run([PROGRAM], env=env, capture_output=True, timeout=WAIT_SECONDS)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout, b"")
                # One line of the program's own, and no library's noise.
                self.assertEqual(run.stderr, b"perpetual-calendar: no display found: "
                                             b"run it in a graphical session, or set DISPLAY\n")
                self.assertEqual(self.x.top_level_windows(), {})

    def test_the_first_video_driver_that_shows_a_window_is_used(self):
        # Drivers that show nothing, and Wayland outside a Wayland session,
        # are passed over without a word.
        for drivers in ("offscreen,x11", "dummy,wayland,x11"):
            with self.subTest(drivers):
                program = self.start(dict(self.x.env, SDL_VIDEODRIVER=drivers))
                program.keys(*answer("2024"))
                program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


if __name__ == "__main__":
    unittest.main()
