# SPDX-License-Identifier: MIT
"""The window at other sizes than 640x400, under a private Xvfb with a large
screen: whole scales from the command line and from the keyboard, resizes
to any size, fullscreen, the room between whole scales filled, and the
report box over a scaled window.

Every capture of the calendar's window is checked for the screen standing
where the program places it, with black around it, before it is decoded
(screen_decoder.py): at a whole scale each glyph pixel a block of one
colour, between whole scales the screen's 8:5 shape as large as it fits.
"""

import signal
import subprocess
import time
import unittest

from calendar_window import PROGRAM, POLL_SECONDS, WAIT_SECONDS, X_PROBE
from expected_screens import CLOSING_PROMPT, NAVIGATION_QUESTION, YEAR_QUESTION
from screen_decoder import read_xwd, screen_area
from test_window import MONTH_13, REPORT, YES_FOCUSED, WindowTest, answer, first_month, report_text
from window_manager import RefusingWindowManager, WindowManager

# Large enough for scale 4; fullscreen on it is scale 4 without margins.
LARGE_SCREEN = "2560x1600"
# Fullscreen on it is scale 3 with black bands of 50 pixels above and below.
LETTERBOX_SCREEN = "1920x1300"
# A laptop's screen, between scales 1 and 2: fullscreen on it is the screen
# filled to 1229x768.
LAPTOP_SCREEN = "1366x768"

NAVIGATION_CURSOR = (14, len(NAVIGATION_QUESTION) + 1)


def filled_room(x, window, screen_width, screen_height):
    """The size of the largest 8:5 screen whose window fits the screen with
    the frame that `window` has now (none without a window manager)."""
    _, _, outer_width, outer_height = x.outer_geometry(window)
    _, _, width, height = x.geometry(window)
    _, _, _, filled_width, filled_height = screen_area(screen_width - (outer_width - width),
                                                       screen_height - (outer_height - height))
    return filled_width, filled_height


class ScalingTest(WindowTest):
    def wait_for_size(self, window, width, height, at=None):
        """Waits until the window has this size (and stands at `at`, when given)."""
        deadline = time.monotonic() + WAIT_SECONDS
        geometry = None
        while time.monotonic() < deadline:
            geometry = self.x.geometry(window)
            if geometry[2:] == (width, height) and at in (None, geometry[:2]):
                return
            time.sleep(POLL_SECONDS)
        self.fail(f"the window is {geometry}, not {width}x{height} at {at}")

    def wait_for_settled_size(self, window, width, height, settled=1.0):
        """Waits until the window has had this size for `settled` seconds
        running: a busy window manager may still be working through toggles
        that the program sent before, each pair of which ends where it began."""
        deadline = time.monotonic() + WAIT_SECONDS
        since = None
        geometry = None
        while time.monotonic() < deadline:
            geometry = self.x.geometry(window)
            if geometry[2:] != (width, height):
                since = None
            elif since is None:
                since = time.monotonic()
            elif time.monotonic() - since >= settled:
                return
            time.sleep(POLL_SECONDS)
        self.fail(f"the window is {geometry}, not {width}x{height} for {settled} s")

    def resize(self, program, width, height):
        """Resizes the window at the screen's top left corner: a capture shows
        only what of a window lies on the screen."""
        self.x.tool("xdotool", "windowmove", program.window, "0", "0")
        self.x.tool("xdotool", "windowsize", program.window, str(width), str(height))
        self.wait_for_size(program.window, width, height, at=(0, 0))

    def assertBoxCentredOver(self, window, box, slack=0):
        """Within half a pixel, and `slack` pixels more."""
        wx, wy, ww, wh = self.x.geometry(window)
        bx, by, bw, bh = self.x.geometry(box)
        self.assertLessEqual(abs((2 * bx + bw) - (2 * wx + ww)), 1 + 2 * slack, "horizontal centres")
        self.assertLessEqual(abs((2 * by + bh) - (2 * wy + wh)), 1 + 2 * slack, "vertical centres")


class StartingScale(ScalingTest):
    SCREEN = LARGE_SCREEN

    def test_scale_2_opens_1280x800_and_shows_the_same_screen_in_2x2_blocks(self):
        program = self.start(args=("--scale", "2"))
        self.assertEqual(self.x.geometry(program.window)[2:], (1280, 800))
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2)
        program.keys(*answer("2024"), *answer("11"), *answer("g"))
        program.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR, scale=2)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_scale_larger_than_the_display_holds_is_lowered_to_the_largest_that_fits(self):
        program = self.start(args=("--scale=8",))
        self.assertEqual(self.x.geometry(program.window), (0, 0, 2560, 1600))
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=4)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class BadOptions(WindowTest):
    def test_a_bad_option_exits_2_with_one_line_and_a_hint_and_opens_no_window(self):
        cases = {
            ("--scale", "0"): "--scale needs a whole number from 1 to 8, not '0'",
            ("--scale", "x"): "--scale needs a whole number from 1 to 8, not 'x'",
            ("--bogus",): "unknown option '--bogus'",
        }
        for args, message in cases.items():
            with self.subTest(args=args):
                run = subprocess.run([PROGRAM, *args], env=self.x.env, capture_output=True, timeout=WAIT_SECONDS)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, b"")
                self.assertEqual(run.stderr.decode().splitlines(),
                                 [f"perpetual-calendar: {message}; try 'perpetual-calendar --help'"])
                self.assertEqual(self.x.top_level_windows(), {})

    def test_help_lists_the_options_and_the_window_keys_without_a_window(self):
        run = subprocess.run([PROGRAM, "--help"], env=self.x.env, capture_output=True, timeout=WAIT_SECONDS)
        self.assertEqual((run.returncode, run.stderr), (0, b""))
        for text in ("--scale N", "--fullscreen", "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0", "Alt+Enter"):
            self.assertIn(text, run.stdout.decode())
        self.assertEqual(self.x.top_level_windows(), {})


def shrunk_picture(capture):
    """(width, height, whether every pixel is a grey, whether any is lit) of a
    capture of a window smaller than 640x400."""
    width, height, rows = read_xwd(capture)
    greys = all(p >> 16 == (p >> 8) & 0xFF == p & 0xFF for row in rows for p in row)
    return width, height, greys, any(any(row) for row in rows)


class Resizing(ScalingTest):
    SCREEN = LARGE_SCREEN

    def test_the_screen_stands_centred_at_a_whole_scale_or_filled_between_them_with_black_around_it(self):
        program = self.start()
        program.keys(*answer("2024"), *answer("11"), *answer("g"))
        rows = first_month(2024, 11)
        program.wait_for_screen(rows, cursor=NAVIGATION_CURSOR, scale=1)
        # (width, height, scale, where the screen stands): scale 0 is
        # filled between whole scales, one side the window's.
        for width, height, scale, placed in ((1400, 800, 2, (60, 0, 1280, 800)),
                                             (1400, 900, 0, (0, 12, 1400, 875)),
                                             (1000, 700, 0, (0, 37, 1000, 625)),
                                             (1919, 1250, 0, (0, 25, 1919, 1199)),
                                             (1920, 1250, 3, (0, 25, 1920, 1200)),
                                             (2560, 1000, 0, (480, 0, 1600, 1000)),
                                             (640, 400, 1, (0, 0, 640, 400))):
            with self.subTest(size=(width, height)):
                self.resize(program, width, height)
                program.wait_for_screen(rows, cursor=NAVIGATION_CURSOR, scale=scale, placed=placed)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_shrinking_to_any_size_and_growing_back_at_a_question_and_at_the_closing_wait(self):
        program = self.start()
        program.keys(*answer("2024"), *answer("11"), *answer("g"))
        rows = first_month(2024, 11)
        program.wait_for_screen(rows, cursor=NAVIGATION_CURSOR)
        # The cursor's cell lies outside each of these: its blinks, and a key
        # typed meanwhile, are painted while the window is that small.
        for width, height in ((1, 1), (300, 200), (400, 216)):
            with self.subTest("question", size=(width, height)):
                self.resize(program, width, height)
                program.keys("x")
                time.sleep(1.2)  # more than two blink phases
                self.assertIsNone(program.process.poll(), "the program ended")
                size_seen, greys, lit = self.shrunk(program)
                self.assertEqual(size_seen, (width, height))
                self.assertTrue(greys, "a shrunk light grey on black screen shows only greys")
                self.assertEqual(lit, width > 1, "the text can be seen shrunk")
                self.resize(program, 640, 400)
                program.wait_for_screen(rows[:-1] + [rows[-1] + "x"], cursor=(14, NAVIGATION_CURSOR[1] + 1), scale=1)
                program.keys("BackSpace")
                program.wait_for_screen(rows, cursor=NAVIGATION_CURSOR)

        program.keys(*answer("q"))
        closing = rows[:-1] + [rows[-1] + "q"] + [""] * 10 + [CLOSING_PROMPT]
        program.wait_for_screen(closing, cursor=None)
        for width, height in ((1, 1), (300, 200), (400, 216)):
            with self.subTest("closing wait", size=(width, height)):
                self.resize(program, width, height)
                time.sleep(0.5)
                self.assertIsNone(program.process.poll(), "the program ended")
                self.resize(program, 640, 400)
                program.wait_for_screen(closing, cursor=None, scale=1)
        program.keys("Left")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def shrunk(self, program):
        width, height, greys, lit = shrunk_picture(self.x.tool("xwd", "-id", program.window, "-silent").stdout)
        return (width, height), greys, lit


class ScaleKeys(ScalingTest):
    SCREEN = LARGE_SCREEN

    def test_ctrl_plus_minus_and_0_step_between_whole_scales_and_type_nothing(self):
        program = self.start()
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        # A 0 or a minus that reached the calendar would join the answer.
        steps = [("ctrl+plus", 2), ("ctrl+equal", 3), ("ctrl+KP_Add", 4),
                 ("ctrl+plus", 4),  # no larger scale fits the screen
                 ("ctrl+minus", 3), ("ctrl+KP_Subtract", 2), ("ctrl+0", 1),
                 ("ctrl+minus", 1)]  # none smaller than 1
        for key, scale in steps:
            with self.subTest(key=key, scale=scale):
                program.keys(key)
                self.wait_for_size(program.window, 640 * scale, 400 * scale)
                program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=scale)
        program.keys(*answer("24"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_ctrl_0_brings_back_the_starting_scale(self):
        program = self.start(args=("--scale", "2"))
        program.keys("ctrl+minus")
        self.wait_for_size(program.window, 640, 400)
        program.keys("ctrl+0")
        self.wait_for_size(program.window, 1280, 800)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ScaleKeysKeepTheWindowInPlace(ScalingTest):
    """Ctrl+Plus and Ctrl+Minus grow and shrink the window about its centre,
    keep its frame on the screen, and undo each other."""

    SCREEN = "1600x1000"  # room for scale 2 with a frame, but not centred on the corner

    def frame_on_screen(self, program):
        x, y, width, height = self.x.outer_geometry(program.window)
        screen_width, screen_height = (int(n) for n in self.SCREEN.split("x"))
        return x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height

    def test_from_the_top_left_corner_the_frame_stays_on_the_screen_and_minus_puts_it_back(self):
        program = self.start()
        self.x.tool("xdotool", "windowmove", "--sync", program.window, "0", "0")
        deadline = time.monotonic() + WAIT_SECONDS
        while self.x.outer_geometry(program.window)[:2] != (0, 0) and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        self.assertEqual(self.x.outer_geometry(program.window)[:2], (0, 0), "the frame touches the corner")
        before = self.x.geometry(program.window)
        program.keys("ctrl+plus")
        self.wait_for_size(program.window, 1280, 800)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=2)
        self.assertTrue(self.frame_on_screen(program), self.x.outer_geometry(program.window))
        program.keys("ctrl+minus")
        self.wait_for_size(program.window, 640, 400)
        after = self.x.geometry(program.window)
        self.assertLessEqual(max(abs(after[0] - before[0]), abs(after[1] - before[1])), 2, (before, after))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_steps_grow_and_shrink_the_window_about_its_centre(self):
        program = self.start()
        x, y, width, height = self.x.geometry(program.window)
        centre = (2 * x + width, 2 * y + height)
        for key, scale in [("ctrl+plus", 2), ("ctrl+minus", 1), ("ctrl+plus", 2), ("ctrl+0", 1)]:
            with self.subTest(key=key):
                program.keys(key)
                self.wait_for_size(program.window, 640 * scale, 400 * scale)
                x, y, width, height = self.x.geometry(program.window)
                self.assertLessEqual(abs(2 * x + width - centre[0]), 2, "horizontal centre")
                self.assertLessEqual(abs(2 * y + height - centre[1]), 2, "vertical centre")
                self.assertTrue(self.frame_on_screen(program))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_an_even_number_of_alt_enter_at_machine_speed_leaves_the_window_as_it_was(self):
        program = self.start()
        before = self.x.geometry(program.window)
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        program.press_keys_at_full_speed(["Alt_L+Return"] * 30)
        # A last key answered shows that every toggle before it was taken.
        program.keys("2")
        program.wait_for_screen(["year? 202"], cursor=(1, 10), scale=1)
        self.wait_for_settled_size(program.window, *before[2:])
        program.wait_for_screen(["year? 202"], cursor=(1, 10), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ScaleKeysKeepTheWindowInPlaceUnderAWindowManager(ScaleKeysKeepTheWindowInPlace):
    def setUp(self):
        super().setUp()
        self.addCleanup(WindowManager(self.x).close)


class ScalesCountTheFrame(ScalingTest):
    """On a 1280x800 screen, scale 2 fills it: with a title bar the framed
    window would not fit, so it is not taken, and Ctrl+Plus fills the room
    that the frame leaves instead."""

    SCREEN = "1280x800"

    def setUp(self):
        super().setUp()
        self.addCleanup(WindowManager(self.x).close)

    def assertFrameOnScreen(self, program):
        x, y, width, height = self.x.outer_geometry(program.window)
        self.assertTrue(x >= 0 and y >= 0 and x + width <= 1280 and y + height <= 800, (x, y, width, height))

    def test_scale_2_opens_at_scale_1_and_ctrl_plus_fills_the_room_the_frame_leaves(self):
        program = self.start(args=("--scale", "2"))
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        self.assertEqual(self.x.geometry(program.window)[2:], (640, 400))
        self.assertFrameOnScreen(program)
        width, height = filled_room(self.x, program.window, 1280, 800)
        self.assertLess(height, 800)
        program.keys("ctrl+plus", "2")
        self.wait_for_size(program.window, width, height)
        program.wait_for_screen(["year? 2"], cursor=(1, 8), scale=0, placed=(0, 0, width, height))
        self.assertFrameOnScreen(program)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ScaleKeysUnderAWindowManagerThatRefuses(ScalingTest):
    """A window manager that refuses every resize, as tiling ones do: a scale
    step changes nothing and holds nothing up."""

    SCREEN = LARGE_SCREEN

    PRESSES = ["Control_L+plus"] * 20

    def setUp(self):
        super().setUp()
        self.addCleanup(RefusingWindowManager(self.x, X_PROBE).close)

    def test_refused_steps_leave_the_scale_as_it_was_and_the_keys_after_them_are_served(self):
        program = self.start()
        program.press_keys_at_full_speed(self.PRESSES)
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        self.assertEqual(self.x.geometry(program.window)[2:], (640, 400))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_stop_right_after_refused_steps_is_served_at_once(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        program.press_keys_at_full_speed(self.PRESSES)
        sent = time.monotonic()
        program.process.send_signal(signal.SIGTERM)
        status = program.wait_for_exit()
        took = time.monotonic() - sent
        self.assertEqual(status, 0)
        # Generous: each refused step used to hold the loop up for about
        # 0.2 s, 1.8 s in all for these presses.
        self.assertLess(took, 0.5, f"the stop took {took:.3f} s")


class Fullscreen(ScalingTest):
    """Fullscreen where no window manager runs: the program covers the screen
    itself, and puts the window back where it stood."""

    SCREEN = LETTERBOX_SCREEN
    # The frame that a window manager puts around the box moves it off the
    # centre by up to this much; without one the program alone places it.
    BOX_SLACK = 0
    PROGRAM_PLACES_WINDOWS = True

    def test_alt_enter_toggles_fullscreen_and_back_and_escape_does_not_leave_it(self):
        program = self.start()
        windowed = self.x.geometry(program.window)
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        program.keys("alt+Return")
        self.wait_for_size(program.window, 1920, 1300, at=(0, 0))
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=3)
        # Escape goes to the calendar, which refuses it in a number.
        program.keys("Escape", "2")
        program.wait_for_screen(["year? 202"], cursor=(1, 10), scale=3)
        self.assertEqual(self.x.geometry(program.window), (0, 0, 1920, 1300))
        program.keys("alt+Return")
        self.wait_for_size(program.window, 640, 400)
        if self.PROGRAM_PLACES_WINDOWS:
            self.assertEqual(self.x.geometry(program.window)[:2], windowed[:2])
        program.keys(*answer("4"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_the_fullscreen_option_opens_fullscreen_and_alt_enter_leaves_it(self):
        program = self.start(args=("--fullscreen",))
        self.wait_for_size(program.window, 1920, 1300, at=(0, 0))
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=3)
        program.keys("alt+Return")
        self.wait_for_size(program.window, 640, 400)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_scale_step_right_behind_alt_enter_leaves_the_way_back_where_the_window_stood(self):
        # The step comes before anyone has made the window fullscreen: it is
        # asked of the window manager as a move of a window that it is
        # making fullscreen, whatever becomes of the step itself.
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        windowed = self.x.geometry(program.window)
        for step in ("Control_L+plus", "Control_L+minus"):
            with self.subTest(step=step):
                program.press_keys_at_full_speed(["Alt_L+Return", step])
                self.wait_for_settled_size(program.window, 1920, 1300, settled=0.5)
                program.keys("alt+Return")
                self.wait_for_settled_size(program.window, 640, 400, settled=0.5)
                self.assertEqual(self.x.geometry(program.window), windowed)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_the_report_box_over_a_fullscreen_window_is_drawn_at_its_scale(self):
        program = self.start(args=("--fullscreen",))
        self.wait_for_size(program.window, 1920, 1300, at=(0, 0))
        program.box_scale = 3
        program.keys(*MONTH_13)
        box = program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)
        self.assertBoxCentredOver(program.window, box, self.BOX_SLACK)
        program.keys("Escape")  # No
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class FullscreenUnderAWindowManager(Fullscreen):
    """Fullscreen through a window manager (openbox), which frames and
    places windows by its own rules."""

    BOX_SLACK = 32
    PROGRAM_PLACES_WINDOWS = False  # where the window goes back to is the window manager's choice

    def setUp(self):
        super().setUp()
        self.addCleanup(WindowManager(self.x).close)

    def test_round_trips_bring_the_window_back_where_it_stood(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), scale=1)
        windowed = self.x.geometry(program.window)
        for trip in range(2):
            with self.subTest(trip=trip):
                program.keys("alt+Return")
                self.wait_for_size(program.window, 1920, 1300, at=(0, 0))
                program.keys("alt+Return")
                self.wait_for_settled_size(program.window, 640, 400, settled=0.5)
                self.assertEqual(self.x.geometry(program.window), windowed)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class FilledBetweenWholeScales(ScalingTest):
    """On a 1366x768 screen neither scale 2 nor its window fits: fullscreen
    fills it as far as the screen's 8:5 shape goes, and a key typed there
    is drawn in place."""

    SCREEN = LAPTOP_SCREEN
    FILLED = (68, 0, 1229, 768)  # 1228.8 wide, centred

    def test_ctrl_plus_fills_the_room_left_and_ctrl_minus_goes_back_to_scale_1(self):
        program = self.start()
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        width, height = filled_room(self.x, program.window, 1366, 768)
        for key, size in (("ctrl+plus", (width, height)),
                          ("ctrl+plus", (width, height)),  # nothing larger fits
                          ("ctrl+minus", (640, 400)),
                          ("ctrl+plus", (width, height))):
            with self.subTest(key=key, size=size):
                program.keys(key)
                self.wait_for_size(program.window, *size)
                placed = (0, 0, *size)
                program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=0 if size[0] != 640 else 1, placed=placed)
        program.keys(*answer("24"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14), scale=0)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_fullscreen_shows_the_screen_1229x768_and_keys_are_drawn_at_that_size(self):
        program = self.start()
        program.keys("2", "0")
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=1)
        program.keys("alt+Return")
        self.wait_for_size(program.window, 1366, 768, at=(0, 0))
        program.wait_for_screen(["year? 20"], cursor=(1, 9), scale=0, placed=self.FILLED)
        program.keys(*answer("24"), *answer("11"), *answer("g"))
        program.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR, scale=0, placed=self.FILLED)
        program.keys("alt+Return")
        self.wait_for_size(program.window, 640, 400)
        program.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR, scale=1)
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class FilledBetweenWholeScalesUnderAWindowManager(FilledBetweenWholeScales):
    def setUp(self):
        super().setUp()
        self.addCleanup(WindowManager(self.x).close)


class ReportBoxAtScale(ScalingTest):
    SCREEN = LARGE_SCREEN

    def test_the_box_takes_the_windows_scale_and_follows_it_centred(self):
        program = self.start(args=("--scale", "2"))
        program.box_scale = 2
        program.keys(*MONTH_13)
        box = program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)
        self.assertBoxCentredOver(program.window, box)
        # The window made smaller with the box up: the box goes to scale 1,
        # centred over it again, and still answers.
        self.resize(program, 700, 450)
        program.box_scale = 1
        self.assertEqual(program.wait_for_box(REPORT, report_text(82), YES_FOCUSED), box)
        self.assertBoxCentredOver(program.window, box)
        program.keys("Return")  # Yes
        box = program.wait_for_box(REPORT, report_text(106), YES_FOCUSED)
        self.assertBoxCentredOver(program.window, box)
        program.keys("Escape")  # No
        self.assertEndsWithStatus0AndClosesItsWindow(program)


if __name__ == "__main__":
    unittest.main()
