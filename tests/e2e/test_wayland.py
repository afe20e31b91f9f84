# SPDX-License-Identifier: MIT
"""End-to-end tests of the Wayland window under a private headless sway.

Every check reads the window's pixels back with grim and compares all 25
rows of the text screen; keys go in through wtype, each call with a keymap
of its own, as a virtual keyboard types them."""

import signal
import subprocess
import tempfile
import time
import unittest

from calendar_window import PROGRAM, TITLE
from expected_screens import (NAVIGATION_QUESTION, REPORT_TITLE, YEAR_QUESTION, first_month, gregorian_month,
                              print_area, report_text)
from sway_server import APP_ID, SwayServer
from wayland_window import WAYLAND_PROGRAM, WaylandCalendar
from weston_server import WestonServer

YES_FOCUSED = [("Yes", True), ("No", False)]
NO_DISPLAY = (b"perpetual-calendar: no display found: run it in a graphical session, set DISPLAY, "
              b"or run it in this terminal with --terminal\n")


def answers(*texts):
    """The wtype arguments that type these answers, each ended with Enter."""
    arguments = []
    for text in texts:
        arguments += [text, "-k", "Return"]
    return arguments


def wake_ups(pid):
    """The times the process has gone to sleep so far (its voluntary context
    switches): each sleep ends in a wake-up. Its involuntary switches are the
    scheduler's preemptions by other work on the machine, not wake-ups."""
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return int(fields["voluntary_ctxt_switches"])


class WaylandWindowTest(unittest.TestCase):
    """One sway at scale 1 for the class; a run of the program each test."""

    FRONT_ENDS = ("wayland",)  # what the build must have (list_test_classes.py)
    SCALE = 1

    OUTPUT = "1920x1080"  # the headless output's size in its own pixels

    @classmethod
    def setUpClass(cls):
        # Quick repeats, so that a key held a second repeats several times.
        cls.sway = SwayServer(cls.OUTPUT, scale=cls.SCALE, repeat_delay=300, repeat_rate=10)

    @classmethod
    def tearDownClass(cls):
        cls.sway.close()

    def start(self, args=(), **run):
        program = WaylandCalendar(self.sway, args, **run)
        self.addCleanup(program.kill)
        return program

    def assertBlinksWakingForTheBlinkAlone(self, program):
        """The year question's cursor is seen lit and dark, and over a few
        quiet seconds the process wakes twice a second, for its blink, and
        no more: a blink that sent a new buffer would wake it again for the
        compositor's release of the one before."""
        program.wait_for_screen([YEAR_QUESTION])
        seen = set()
        deadline = time.monotonic() + 3
        while seen != {(1, 7), None} and time.monotonic() < deadline:
            seen.add(program.capture().cursor)
        self.assertEqual(seen, {(1, 7), None}, "the cursor's looks seen")
        time.sleep(1)
        seconds = 4
        before = wake_ups(program.process.pid)
        time.sleep(seconds)
        self.assertLessEqual(wake_ups(program.process.pid) - before, 2 * seconds + 2)

    def assertEndsWithStatus0(self, program):
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output.decode(errors="replace"), "", "the program writes nothing but its screen")
        self.assertEqual(self.sway.windows(program.process.pid), [])


class WindowOnWayland(WaylandWindowTest):
    def test_opens_a_native_toplevel_of_640x400_titled_untitled(self):
        program = self.start()
        window = program.window
        self.assertEqual((window["title"], window["app_id"], window["shell"]), (TITLE, APP_ID, "xdg_shell"))
        self.assertEqual(window["rect"][2:], (640, 400))
        program.wait_for_screen([YEAR_QUESTION], scale=1)

    def test_the_cursor_blinks_and_wakes_the_program_for_the_blink_alone(self):
        self.assertBlinksWakingForTheBlinkAlone(self.start())

    def test_months_are_asked_shown_and_stepped_as_on_x11(self):
        program = self.start()
        program.keys(*answers("2024", "11", "g"))
        program.wait_for_screen(first_month(2024, 11))
        program.keys(*answers("n"))
        program.wait_for_screen(print_area(first_month(2024, 11, "n") + gregorian_month(2024, 12)
                                           + [NAVIGATION_QUESTION]))
        # Ctrl+Break ends the run.
        program.keys("-M", "ctrl", "-k", "Pause", "-m", "ctrl")
        self.assertEndsWithStatus0(program)

    def test_each_keymap_is_taken_as_it_comes(self):
        # wtype gives the keys of each call the first keycodes in the order
        # they come: "12" and "34" go out on the same two keycodes, and a
        # window that kept the first keymap would type 1 and 2 again.
        program = self.start()
        program.keys("12")
        program.keys("34")
        program.keys("-k", "BackSpace", "5")
        program.wait_for_screen([YEAR_QUESTION + "1235"])

    def test_dead_keys_and_multi_key_compose_through_the_locales_table(self):
        program = self.start()
        program.keys(*answers("2024", "11", "g"))
        program.wait_for_screen(first_month(2024, 11))
        program.keys("-k", "dead_acute", "-k", "e", "-k", "Multi_key", "-k", "a", "-k", "a")
        program.wait_for_screen(first_month(2024, 11, "\u00e9\u00e5"))

    def test_a_key_held_repeats_at_the_announced_delay_and_rate(self):
        # Held 1.5 s: the press, then a repeat at 300 ms and every 100 ms
        # after it, 14 in all; at sway's own 600 ms and 25 a second, which
        # a window that ignored the announcement would take, some 24.
        program = self.start()
        program.keys("-P", "7", "-s", "1500", "-p", "7")
        program.keys("-k", "Return")
        screen = program.wait_for_row(2, "month(1-12)? ")
        typed = screen.lines[0][len(YEAR_QUESTION):].rstrip()
        self.assertEqual(set(typed), {"7"}, typed)
        self.assertGreaterEqual(len(typed), 10, "too few repeats")
        self.assertLessEqual(len(typed), 18, "too many repeats")

    def test_month_13_is_reported_in_a_box_of_its_own_and_no_ends_the_run(self):
        program = self.start()
        program.keys(*answers("2024", "13", "g"))
        box = program.wait_for_box(REPORT_TITLE, report_text(82), YES_FOCUSED)
        self.assertEqual((box["app_id"], box["shell"]), (APP_ID, "xdg_shell"))
        # Centred over the window, whose keyboard it takes.
        window = program.window["rect"]
        self.assertEqual(box["rect"][0] * 2 + box["rect"][2], window[0] * 2 + window[2])
        self.assertTrue(box["focused"])
        # Yes goes on: the next line is written, and the next report comes.
        program.keys("y")
        program.wait_for_box(REPORT_TITLE, report_text(106), YES_FOCUSED)
        program.keys("n")
        self.assertEndsWithStatus0(program)

    def test_the_close_request_ends_the_run_also_while_a_report_is_up(self):
        for with_report in (False, True):
            with self.subTest(with_report=with_report):
                program = self.start()
                if with_report:
                    program.keys(*answers("2024", "13", "g"))
                    program.wait_for_box(REPORT_TITLE, report_text(82), YES_FOCUSED)
                else:
                    program.wait_for_screen([YEAR_QUESTION])
                self.sway.command(f'[pid={program.process.pid} title="^{TITLE}$"] kill')
                self.assertEndsWithStatus0(program)

    def test_a_stop_signal_ends_the_run_with_status_0(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION])
        start = time.monotonic()
        program.process.send_signal(signal.SIGTERM)
        self.assertEndsWithStatus0(program)
        self.assertLess(time.monotonic() - start, 5)


def clipboard_text(rows):
    """The screen's rows as a copy gives them: each without the blanks at its
    end, the empty rows at the end left out, no line break after the last."""
    return "\n".join(row.rstrip() for row in rows).rstrip("\n")


class ClipboardOnWayland(WaylandWindowTest):
    def test_a_copy_is_the_screens_text_under_each_name_of_utf8_text(self):
        program = self.start()
        program.keys(*answers("2024", "11", "g"))
        program.wait_for_screen(first_month(2024, 11))
        program.keys("-M", "ctrl", "-k", "Insert", "-m", "ctrl")
        expected = clipboard_text(first_month(2024, 11)).encode()
        for name in ("text/plain;charset=utf-8", "UTF8_STRING", "TEXT"):
            with self.subTest(name):
                deadline = time.monotonic() + 10
                pasted = None
                while pasted != expected and time.monotonic() < deadline:
                    pasted = self.sway.tool("wl-paste", "-n", "-t", name, ok_codes=(0, 1)).stdout
                    time.sleep(0.05)
                self.assertEqual(pasted, expected)

    def test_a_paste_types_the_clipboards_text_line_breaks_as_enter(self):
        owner = subprocess.Popen(["wl-copy", "--foreground", "2024\n11\ng\n"], env=self.sway.env,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(owner.wait)
        self.addCleanup(owner.kill)
        program = self.start()
        deadline = time.monotonic() + 10
        while self.sway.tool("wl-paste", "-n", ok_codes=(0, 1)).stdout != b"2024\n11\ng\n":
            self.assertLess(time.monotonic(), deadline, "wl-copy never owned the clipboard")
            time.sleep(0.05)
        program.keys("-M", "shift", "-k", "Insert", "-m", "shift")
        program.wait_for_screen(first_month(2024, 11))


class SizesOnWayland(WaylandWindowTest):
    def test_alt_enter_goes_fullscreen_and_back(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], scale=1)
        program.keys("-M", "alt", "-k", "Return", "-m", "alt")
        # 1920x1080 holds the screen filled at 1728x1080, centred.
        screen = program.wait_for_screen([YEAR_QUESTION], scale=0)
        self.assertEqual(screen.placed, (96, 0, 1728, 1080))
        program.keys("-M", "alt", "-k", "Return", "-m", "alt")
        program.wait_for_screen([YEAR_QUESTION], scale=1)
        self.assertEqual(program.window["rect"][2:], (640, 400))

    def test_fullscreen_and_scale_options_and_the_scale_keys(self):
        program = self.start(args=("--fullscreen",))
        screen = program.wait_for_screen([YEAR_QUESTION], scale=0)
        self.assertEqual(screen.placed, (96, 0, 1728, 1080))
        program.kill()
        program = self.start(args=("--scale", "2"))
        self.assertEqual(program.window["rect"][2:], (1280, 800))
        program.wait_for_screen([YEAR_QUESTION], scale=2)
        # Ctrl+Minus: the whole scale below; Ctrl+0: the starting size.
        program.keys("-M", "ctrl", "-k", "minus", "-m", "ctrl")
        program.wait_for_screen([YEAR_QUESTION], scale=1)
        self.assertEqual(program.window["rect"][2:], (640, 400))
        program.keys("-M", "ctrl", "-k", "0", "-m", "ctrl")
        program.wait_for_screen([YEAR_QUESTION], scale=2)
        self.assertEqual(program.window["rect"][2:], (1280, 800))
        # Ctrl+Plus: scale 3 (1920x1200) does not fit 1920x1080; the largest
        # screen of the 8:5 shape that does, 1728x1080, is a step a user sees.
        program.keys("-M", "ctrl", "-k", "plus", "-m", "ctrl")
        program.wait_for_screen([YEAR_QUESTION], scale=0)
        self.assertEqual(program.window["rect"][2:], (1728, 1080))


class OutputsOfTheirOwn(unittest.TestCase):
    """A sway of its own for each test, whose output changes under the window."""

    FRONT_ENDS = ("wayland",)

    def test_the_buffer_scale_follows_the_output_the_window_is_on(self):
        sway = SwayServer()
        self.addCleanup(sway.close)
        program = WaylandCalendar(sway, env=dict(sway.env, WAYLAND_DEBUG="client"))
        self.addCleanup(program.kill)
        program.wait_for_screen([YEAR_QUESTION], scale=1)
        sway.command("output HEADLESS-1 scale 2")
        program.wait_for_screen([YEAR_QUESTION], scale=2)
        # Drawn at scale 2 by the window, not enlarged by sway.
        program.output_file.seek(0)
        self.assertIn(b"set_buffer_scale(2)", program.output_file.read())


class CompositorGone(unittest.TestCase):
    """A sway of its own, killed under the window."""

    FRONT_ENDS = ("wayland",)

    def test_the_compositor_going_away_ends_the_run_with_status_0(self):
        sway = SwayServer()
        self.addCleanup(sway.close)
        program = WaylandCalendar(sway)
        self.addCleanup(program.kill)
        program.wait_for_screen([YEAR_QUESTION])
        sway.process.kill()
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(program.output, b"")


def loaded_libraries(pid):
    """The files mapped into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split()[-1] for line in maps if "/" in line}


class DecorationsOnWayland(WaylandWindowTest):
    def test_no_toolkit_is_loaded_where_the_compositor_decorates(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION])
        self.assertEqual([name for name in loaded_libraries(program.process.pid) if "libdecor" in name], [])

    def test_libdecor_decorates_the_window_where_the_compositor_does_not(self):
        weston = WestonServer()
        self.addCleanup(weston.close)
        log = tempfile.TemporaryFile()
        self.addCleanup(log.close)
        process = subprocess.Popen([WAYLAND_PROGRAM], env=dict(weston.env, WAYLAND_DEBUG="client"),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        self.addCleanup(process.kill)
        # The toplevel is libdecor's, titled by the program, with its frame
        # in subsurfaces; the program's own surface gets the screen's frame.
        wanted = ('set_title("Untitled")', 'set_app_id("perpetual-calendar")', "get_subsurface(",
                  "create_buffer(new id wl_buffer", "640, 400, 2560")
        deadline = time.monotonic() + 30
        requests = ""
        while not all(part in requests for part in wanted):
            self.assertLess(time.monotonic(), deadline, f"no decorated window; the log:\n{requests[-3000:]}")
            self.assertIsNone(process.poll(), f"the program ended; the log:\n{requests[-3000:]}")
            time.sleep(0.05)
            log.seek(0)
            requests = log.read().decode(errors="replace")
        self.assertTrue(any("libdecor" in name for name in loaded_libraries(process.pid)))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=30), 0)


class LauncherOnWayland(WaylandWindowTest):
    def test_the_launcher_opens_the_wayland_window_where_a_compositor_answers(self):
        program = self.start(program=PROGRAM)
        self.assertEqual(program.window["shell"], "xdg_shell")
        program.wait_for_screen([YEAR_QUESTION])

    def test_no_display_of_the_kind_asked_for_is_one_line_and_status_1(self):
        cases = (
            ("--x11 without DISPLAY", [PROGRAM, "--x11"], dict(self.sway.env)),
            ("a compositor that is not there", [PROGRAM, "--wayland"], dict(self.sway.env, WAYLAND_DISPLAY="none")),
            ("the Wayland program without one", [WAYLAND_PROGRAM], dict(self.sway.env, WAYLAND_DISPLAY="none")),
        )
        for name, command, env in cases:
            with self.subTest(name):
                env.pop("DISPLAY", None)
                result = subprocess.run(command, env=env, capture_output=True, timeout=30)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, b"", NO_DISPLAY))


class WindowOnWaylandAtScale2(WaylandWindowTest):
    """sway's output at scale 2: the window draws its buffers at that scale,
    so that each pixel of a glyph is exactly 2x2 pixels of the output, and
    places the screen among the output's own pixels, never enlarged by the
    compositor."""

    SCALE = 2
    OUTPUT = "2560x1600"  # 1280x800 logical pixels

    def test_every_glyph_pixel_is_exactly_two_by_two_pixels_of_the_output(self):
        program = self.start()
        self.assertEqual(program.window["rect"][2:], (640, 400))
        program.keys(*answers("2024", "11", "g"))
        # At scale 2 the capture is 1280x800: read as 2x2 blocks of one
        # colour each, light grey on black alone, or it is not placed.
        screen = program.wait_for_screen(first_month(2024, 11), scale=2)
        self.assertEqual(screen.placed, (0, 0, 1280, 800))
        # 960x600 logical pixels are 1920x1200 of the output, the screen's
        # size at the whole scale 3: drawn so by the window itself. A buffer
        # of 960x600 enlarged by the compositor would show it filled at 1.5,
        # pixels of 3 and of 4 with greys between them.
        self.sway.command(f"[pid={program.process.pid}] resize set 960 600")
        screen = program.wait_for_screen(first_month(2024, 11), scale=3)
        self.assertEqual(screen.placed, (0, 0, 1920, 1200))

    def test_the_cursor_blinks_at_scale_2_and_wakes_the_program_for_the_blink_alone(self):
        self.assertBlinksWakingForTheBlinkAlone(self.start())


if __name__ == "__main__":
    unittest.main()
