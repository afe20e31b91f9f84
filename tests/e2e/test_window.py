# SPDX-License-Identifier: MIT
"""End-to-end tests of the program in its window, under a private Xvfb.

Every check reads the whole text screen back from the window's pixels and
compares all 25 rows; keys go in through XTEST as a user would type them.
"""

import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from calendar_window import CalendarWindow, PROGRAM, X_PROBE, WAIT_SECONDS, copy_program
from expected_screens import NAVIGATION_QUESTION, REPORT_TITLE, YEAR_QUESTION, first_month, questions, report_text
from key_storm import storm, typed_length, wait_until_settled
from window_manager import WindowManager
from window_checks import MONTH_13, DialogueChecks, StopChecks, WindowHelpers, answer
from x_server import XServer


class WindowTest(WindowHelpers, unittest.TestCase):
    FRONT_ENDS = ("x11",)  # what the build must have (list_test_classes.py)
    SCREEN = "1024x768"  # the size of the X server's screen

    def setUp(self):
        self.x = XServer(self.SCREEN)
        self.addCleanup(self.x.close)

    def start(self, env=None, args=(), **run_as):
        program = CalendarWindow(self.x, env, args, **run_as)
        self.addCleanup(program.kill)
        return program

    def assertEndsWithStatus0AndClosesItsWindow(self, program):
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output.decode(errors="replace"), "", "the program writes nothing but its screen")
        self.assertNotIn("Untitled", self.x.top_level_windows())


class Dialogue(DialogueChecks, WindowTest):
    def test_typed_text_becomes_code_page_437_and_other_keys_add_nothing(self):
        # Keys of their own for é, € and ½, as a national keyboard map has.
        # Their text comes with a press of a key that the keyboard map made
        # for them, right after the extended keys below.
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


class ComposeCache(WindowTest):
    def test_an_ordinary_users_start_leaves_the_compose_table_in_a_private_cache(self):
        """Opening the input method makes Xlib read the locale's 500 KB compose
        table, at every start unless it may keep it in a cache directory: the
        program names one of its own in the user's cache. (Xlib keeps none for
        root, so the program runs as nobody here.)"""
        home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, home)
        shutil.chown(home, "nobody", "nogroup")
        # A copy the user can run, whatever the build directory lets them reach.
        copies = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, copies)
        os.chmod(copies, 0o755)
        program_copy = copy_program(copies)
        env = {key: value for key, value in self.x.env.items() if key not in ("XDG_CACHE_HOME", "XCOMPOSECACHE")}
        env.update(HOME=home, LANG="C.UTF-8")

        program = self.start(env=env, user="nobody", program=program_copy)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))

        cache = os.path.join(home, ".cache", "perpetual-calendar")
        # The input method reads the table, and Xlib writes its cache, once
        # the first frame is out.
        def cached():
            files = os.listdir(cache) if os.path.isdir(cache) else []
            return len(files) == 1 and os.path.getsize(os.path.join(cache, files[0])) > 100_000
        deadline = time.monotonic() + WAIT_SECONDS
        while not cached() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(os.stat(cache).st_uid, pwd.getpwnam("nobody").pw_uid)
        self.assertEqual(os.stat(cache).st_mode & 0o777, 0o700, "the cache is the user's alone")
        files = os.listdir(cache)
        self.assertEqual(len(files), 1, files)
        self.assertGreater(os.path.getsize(os.path.join(cache, files[0])), 100_000, "the parsed table")
        self.ask_first_month(program, 2024, 11)


class StopRequests(StopChecks, WindowTest):
    def test_losing_the_display_ends_the_run(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.x.close()
        self.assertEqual(program.wait_for_exit(), 0)


class Keyboard(WindowTest):
    """Without a window manager nobody gives a window the keyboard: the new
    window takes it itself, and under the server's own focus (the pointer's
    window, as on a bare server or a kiosk) keys reach it too."""

    def test_the_new_window_takes_the_keyboard_itself(self):
        program = self.start(focus=False)
        program.keys(*answer("2024"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_keys_reach_the_window_under_the_pointer_when_the_server_focuses_the_pointers_window(self):
        program = self.start(focus=False)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.x.tool(X_PROBE, "focus-pointer-root")
        self.x.tool("xdotool", "mousemove", "--window", program.window, "100", "100")
        program.keys(*answer("2024"))
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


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


REPORT = REPORT_TITLE
YES_FOCUSED = [("Yes", True), ("No", False)]


def session_processes(session):
    """The processes still running in this session, by pid."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except FileNotFoundError:  # ended meanwhile
            continue
        if int(fields[3]) == session and fields[0] != "Z":
            found.append(int(entry))
    return found


class ReportBoxChecks:
    """Checks of the report box that hold with a window manager and without."""

    def open_report(self):
        """Starts a run that reports month 13; returns it and the box."""
        program = self.start()
        program.keys(*MONTH_13)
        return program, program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)

    def assertHasTheKeyboard(self, program, window):
        deadline = time.monotonic() + WAIT_SECONDS
        while program.keyboard_focus() != window and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(program.keyboard_focus(), window, "the window that should have the keyboard")

    def assertEndsWithoutAnotherBox(self, program, box):
        """The run ends with status 0 and shows no report box but `box` meanwhile."""
        deadline = time.monotonic() + WAIT_SECONDS
        while program.process.poll() is None and time.monotonic() < deadline:
            self.assertLessEqual(set(program.windows_titled(REPORT)), {box}, "a further report")
            time.sleep(0.02)
        self.assertEndsWithStatus0AndClosesItsWindow(program)
        self.assertNotIn(REPORT, self.x.top_level_windows())

    def test_month_13_is_reported_and_yes_goes_on_until_no_ends_the_run(self):
        program, box = self.open_report()
        # The title line fails: the empty row before it is written, the
        # title is not, and the report stands over that screen.
        asked = questions("2024", "13", "g")
        program.wait_for_screen(asked + [""], cursor=None, covered=self.covered_cells(program, box))
        self.assertHasTheKeyboard(program, box)
        program.keys("Return")  # Yes

        # Going on writes the header where the title would have stood; the
        # grid fill then fails on the month's length.
        box = program.wait_for_box(REPORT, report_text(106), YES_FOCUSED)
        program.wait_for_screen(asked + ["", "Mo Tu We Th Fr SA SU"], cursor=None,
                                covered=self.covered_cells(program, box))
        self.assertHasTheKeyboard(program, box)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_closing_the_report_without_a_button_counts_as_no(self):
        program, box = self.open_report()
        program.close_button(box)
        self.assertEndsWithoutAnotherBox(program, box)

    def test_a_stop_request_while_the_box_is_up_ends_the_run_at_once(self):
        ways = {
            "close button of the window": lambda program, box: program.close_button(),
            "Alt+F4 in the window": lambda program, box: (program.focus(program.window),
                                                           program.keys("alt+F4")),
            "Ctrl+Break in the window": lambda program, box: (program.focus(program.window),
                                                              program.keys("ctrl+Pause")),
            "Alt+F4 in the box": lambda program, box: program.keys("alt+F4"),
            "Ctrl+Break in the box": lambda program, box: program.keys("ctrl+Pause"),
            "SIGTERM": lambda program, box: program.process.send_signal(signal.SIGTERM),
            "SIGINT": lambda program, box: program.process.send_signal(signal.SIGINT),
            "SIGHUP": lambda program, box: program.process.send_signal(signal.SIGHUP),
        }
        for name, stop in ways.items():
            with self.subTest(name):
                program, box = self.open_report()
                self.assertHasTheKeyboard(program, box)
                stop(program, box)
                self.assertEndsWithoutAnotherBox(program, box)

    def test_another_client_destroying_the_window_while_the_box_is_up_ends_the_run_with_the_error(self):
        program, box = self.open_report()
        # xdotool's windowclose destroys the window.
        self.x.tool("xdotool", "windowclose", program.window)
        self.assertEqual(program.wait_for_exit(), 1)
        self.assertRegex(program.output.decode(errors="replace"),
                         r"^perpetual-calendar: X error: BadWindow [^\n]*\n$")

    def test_a_box_that_another_client_hides_comes_back_and_answers(self):
        program, box = self.open_report()
        self.x.tool("xdotool", "windowunmap", box)
        self.bring_back_hidden_box(program)
        self.assertEqual(program.wait_for_box(REPORT, report_text(82), YES_FOCUSED), box)
        self.assertHasTheKeyboard(program, box)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_a_client_that_kills_the_connection_through_the_box_ends_the_run_with_status_0(self):
        program, box = self.open_report()
        self.x.tool("xkill", "-id", box)
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output, b"")

    def test_killing_the_program_while_the_box_is_up_leaves_nothing_behind(self):
        program, box = self.open_report()
        pid = program.process.pid  # it leads a session of its own
        os.kill(pid, signal.SIGKILL)
        program.process.wait()
        self.assertEqual(session_processes(pid), [], "processes of the killed program")
        deadline = time.monotonic() + WAIT_SECONDS
        while self.x.top_level_windows().keys() & {REPORT, "Untitled"} and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.x.top_level_windows().keys() & {REPORT, "Untitled"}, set())
        self.assertEqual(program.windows_titled(REPORT), [])

    def box_centre(self, box):
        """Twice the centre of the box, so that it is a whole number."""
        x, y, width, height = self.x.geometry(box)
        return 2 * x + width, 2 * y + height

    def test_the_boxes_of_a_run_open_at_one_place_centred_over_the_window(self):
        program, box = self.open_report()
        centres = [self.box_centre(box)]
        program.keys("Return")  # Yes
        box = program.wait_for_box(REPORT, report_text(106), YES_FOCUSED)
        centres.append(self.box_centre(box))
        program.keys("Return")  # Yes: the navigation question follows
        self.assertHasTheKeyboard(program, program.window)
        program.keys(*answer("d"), *MONTH_13)  # a different month: 13 again
        box = program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)
        centres.append(self.box_centre(box))
        wx, wy, ww, wh = self.x.geometry(program.window)
        for x, y in centres:
            self.assertLessEqual(abs(x - (2 * wx + ww)), 1, f"horizontal centres of {centres}")
            self.assertLessEqual(abs(y - (2 * wy + wh)), 1, f"vertical centres of {centres}")
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_a_report_that_repeats_its_text_is_a_new_box_that_is_seen_to_come(self):
        # Years before -4712 fail at statement 109 several times in a row:
        # each answer takes its box away, and the next is a box of its own.
        program = self.start()
        program.keys("minus", *answer("5000"), *answer("1"), *answer("g"))
        box = program.wait_for_box(REPORT, report_text(109), YES_FOCUSED)
        for _ in range(2):
            program.keys("Return")  # Yes
            deadline = time.monotonic() + WAIT_SECONDS
            while time.monotonic() < deadline:
                boxes = program.windows_titled(REPORT)
                if boxes and box not in boxes:
                    break
                time.sleep(0.02)
            self.assertNotIn(box, program.windows_titled(REPORT), "the answered box stays")
            box = program.wait_for_box(REPORT, report_text(109), YES_FOCUSED)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_the_box_is_a_modal_dialog_of_the_window_and_of_fixed_size(self):
        program, box = self.open_report()
        hints = self.x.tool("xprop", "-id", box, "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "_NET_WM_STATE",
                            "WM_NORMAL_HINTS").stdout.decode()
        _, _, width, height = self.x.geometry(box)
        for expected in ["_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG\n",
                         f"WM_TRANSIENT_FOR(WINDOW): window id # {program.window}\n",
                         "_NET_WM_STATE_MODAL",
                         f"program specified minimum size: {width} by {height}\n",
                         f"program specified maximum size: {width} by {height}\n"]:
            self.assertIn(expected, hints)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)


class ErrorReport(ReportBoxChecks, WindowTest):
    """The report box without a window manager: the program alone places it,
    gives it the keyboard and keeps the window drawn."""

    def bring_back_hidden_box(self, program):
        """Nobody but the program can show it again."""

    def test_the_box_of_a_window_far_larger_than_the_screen_stays_on_the_screen(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        # The largest window that X has.
        self.x.tool("xdotool", "windowsize", "--sync", program.window, "32767", "32767")
        self.assertEqual(self.x.geometry(program.window)[2:], (32767, 32767))
        program.keys(*MONTH_13)
        deadline = time.monotonic() + WAIT_SECONDS
        while not program.windows_titled(REPORT):
            self.assertLess(time.monotonic(), deadline, "no box")
            time.sleep(0.05)
        box = program.windows_titled(REPORT)[0]
        width, height = (int(size) for size in WindowTest.SCREEN.split("x"))
        bx, by, bw, bh = self.x.geometry(box)
        self.assertTrue(0 <= bx and 0 <= by and bx + bw <= width and by + bh <= height,
                        f"the box at {bw}x{bh}+{bx}+{by} on a screen of {width}x{height}")
        self.assertHasTheKeyboard(program, box)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_keys_and_clicks_answer_the_box(self):
        def click(button):
            def press(program, box):
                row, column = program.read_box(box).cell_of(button)
                self.x.tool("xdotool", "mousemove", "--window", box, str(column * 8 + 12), str(row * 16 + 8),
                            "click", "1")
            return press

        def keys(*names):
            return lambda program, box: program.keys(*names)

        cases = {
            "Enter": (keys("Return"), "Yes"),
            "keypad Enter": (keys("KP_Enter"), "Yes"),
            "Space": (keys("space"), "Yes"),
            "y": (keys("y"), "Yes"),
            "Y": (keys("shift+y"), "Yes"),
            "n": (keys("n"), "No"),
            "N": (keys("shift+n"), "No"),
            "Escape": (keys("Escape"), "No"),
            "Tab, Enter": (keys("Tab", "Return"), "No"),
            "Tab twice, Enter": (keys("Tab", "Tab", "Return"), "Yes"),
            "Right, Enter": (keys("Right", "Return"), "No"),
            "Left, Enter": (keys("Left", "Return"), "No"),
            "Shift+Tab, Enter": (keys("shift+Tab", "Return"), "No"),
            "click on Yes": (click("Yes"), "Yes"),
            "click on No": (click("No"), "No"),
        }
        for name, (give, expected) in cases.items():
            with self.subTest(name):
                program, box = self.open_report()
                give(program, box)
                if expected == "Yes":
                    box = program.wait_for_box(REPORT, report_text(106), YES_FOCUSED)
                    program.keys("Escape")
                self.assertEndsWithoutAnotherBox(program, box)

    def test_the_focus_moves_between_the_buttons(self):
        program, box = self.open_report()
        for key, buttons in [("Tab", [("Yes", False), ("No", True)]), ("shift+Tab", YES_FOCUSED),
                             ("Right", [("Yes", False), ("No", True)]), ("Right", YES_FOCUSED),
                             ("Left", [("Yes", False), ("No", True)])]:
            program.keys(key)
            self.assertEqual(program.wait_for_box(REPORT, report_text(82), buttons), box)
        program.keys("Return")
        self.assertEndsWithoutAnotherBox(program, box)

    def test_the_box_is_centred_over_the_window(self):
        program, box = self.open_report()
        wx, wy, ww, wh = self.x.geometry(program.window)
        bx, by, bw, bh = self.x.geometry(box)
        self.assertLessEqual(abs((2 * bx + bw) - (2 * wx + ww)), 1, "horizontal centres")
        self.assertLessEqual(abs((2 * by + bh) - (2 * wy + wh)), 1, "vertical centres")

    def test_the_window_is_drawn_again_where_the_box_uncovers_it(self):
        program, box = self.open_report()
        asked = questions("2024", "13", "g") + [""]
        wx, wy, _, _ = self.x.geometry(program.window)
        # Over the questions, then off the window: without a window manager
        # only the program can put back what the box covered.
        self.x.tool("xdotool", "windowmove", "--sync", box, str(wx), str(wy))
        self.assertEqual(self.x.geometry(box)[:2], (wx, wy))
        program.wait_for_screen(asked, cursor=None, covered=self.covered_cells(program, box))
        self.x.tool("xdotool", "windowmove", "--sync", box, "0", "0")
        self.assertEqual(self.covered_cells(program, box), frozenset())
        program.wait_for_screen(asked, cursor=None)
        # The box itself is drawn again too, and still answers.
        self.assertEqual(program.wait_for_box(REPORT, report_text(82), YES_FOCUSED), box)
        program.keys("Escape")
        self.assertEndsWithoutAnotherBox(program, box)

    def test_keys_typed_into_the_window_while_the_box_is_up_wait_their_turn(self):
        program, box = self.open_report()
        program.keys("Return")
        box = program.wait_for_box(REPORT, report_text(106), YES_FOCUSED)
        # Twenty keys into the window; the type-ahead buffer keeps fifteen.
        program.focus(program.window)
        program.keys(*["q"] * 20)
        program.focus(box)
        program.keys("Return")
        # The keyboard goes back to the window with the box.
        self.assertHasTheKeyboard(program, program.window)
        rows = questions("2024", "13", "g") + ["", "Mo Tu We Th Fr SA SU"] + [""] * 7
        program.wait_for_screen(rows + [NAVIGATION_QUESTION + "q" * 15], cursor=(13, len(NAVIGATION_QUESTION) + 16))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ErrorReportUnderAWindowManager(ReportBoxChecks, WindowTest):
    """The report box with a window manager (openbox), which frames, places
    and focuses windows by its own rules."""

    def setUp(self):
        super().setUp()
        self.addCleanup(WindowManager(self.x).close)

    def bring_back_hidden_box(self, program):
        """The user goes to the window, as to any window with a question open."""
        self.x.tool("xdotool", "windowactivate", program.window, ok_codes=(0, 1))

    def test_the_frame_offers_neither_resize_nor_maximise(self):
        program, box = self.open_report()
        actions = self.x.tool("xprop", "-id", box, "_NET_WM_ALLOWED_ACTIONS").stdout.decode()
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        for refused in ["_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"]:
            self.assertNotIn(refused, actions)
        program.keys("Escape")  # No
        self.assertEndsWithoutAnotherBox(program, box)

    def test_the_box_keeps_the_keyboard_when_the_window_is_clicked_or_focused(self):
        def click(program, box):
            wx, wy, _, _ = self.x.geometry(program.window)
            self.x.tool("xdotool", "mousemove", str(wx + 4), str(wy + 4), "click", "1")

        def activate(program, box):
            self.x.tool("xdotool", "windowactivate", program.window, ok_codes=(0, 1))

        def restore_after_minimising(window_of):
            def give(program, box):
                self.x.tool("xdotool", "windowminimize", "--sync", window_of(program, box))
                self.x.tool("xdotool", "windowactivate", program.window, ok_codes=(0, 1))
            return give

        cases = {
            "a click on the window": click,
            "the window activated": activate,
            "the window minimised and restored": restore_after_minimising(lambda program, box: program.window),
            "the box minimised and the window restored": restore_after_minimising(lambda program, box: box),
        }
        for name, give in cases.items():
            with self.subTest(name):
                program, box = self.open_report()
                self.assertHasTheKeyboard(program, box)
                give(program, box)
                time.sleep(0.5)  # for the window manager to move the keyboard, were it to
                self.assertHasTheKeyboard(program, box)
                program.keys("Escape")  # the box answers: No
                self.assertEndsWithoutAnotherBox(program, box)


class NoWindow(WindowTest):
    def test_without_a_display_the_program_ends_with_status_1_showing_nothing(self):
        cases = {
            "no display": {k: v for k, v in self.x.env.items() if k != "DISPLAY"},
            "a display that does not exist": dict(self.x.env, DISPLAY=":65000"),
            # A Wayland session without X11, or its name left over.
            "a stale Wayland session": {**{k: v for k, v in self.x.env.items()
                                           if k not in ("DISPLAY", "XDG_RUNTIME_DIR")},
                                        "WAYLAND_DISPLAY": "wayland-0"},
        }
        for name, env in cases.items():
            with self.subTest(name):
                run = subprocess.run([PROGRAM], env=env, capture_output=True, timeout=WAIT_SECONDS)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout, b"")
                # One line of the program's own, and no library's noise.
                self.assertEqual(run.stderr, b"perpetual-calendar: no display found: "
                                             b"run it in a graphical session, set DISPLAY, "
                                             b"or run it in this terminal with --terminal\n")
                self.assertEqual(self.x.top_level_windows(), {})


if __name__ == "__main__":
    unittest.main()
