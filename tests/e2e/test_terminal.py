# SPDX-License-Identifier: MIT
"""End-to-end tests of the program in a terminal (perpetual-calendar
--terminal), each in a detached tmux pane of its own.

The expected screens are those of the window's tests: the calendar writes the
same text whatever shows it. Keys go in as a terminal sends them (send-keys);
the pane is read back whole, with the cursor and the alternate screen.
"""

import os
import pty
import signal
import subprocess
import time
import unittest

from calendar_terminal import PROGRAM, WAIT_SECONDS, CalendarTerminal
from expected_screens import (CLOSING_PROMPT, HEADER, NAVIGATION_QUESTION, REPORT_TITLE, YEAR_QUESTION,
                              first_month, gregorian_month, print_area, questions, report_box, report_text,
                              with_box)

NAVIGATION_CURSOR = (14, len(NAVIGATION_QUESTION) + 1)


def wait_until(condition, seconds=WAIT_SECONDS):
    """True once the condition holds, False when it never did within
    `seconds` (by default the tests' bound on waiting)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def shows_the_stopped_job(pane):
    return not pane.alternate and any("Stopped" in row for row in pane.text())


# How long a job stopped or in the background may take to end after the
# signal and SIGCONT, by the test's clock: generous for a loaded machine; the
# program's own share is a few milliseconds.
STOPPED_JOB_END_SECONDS = 2.0


def program_of(terminal):
    """The process id of the program that the pane's shell started."""
    children = subprocess.run(["pgrep", "-P", str(terminal.pid)], capture_output=True, text=True,
                              timeout=WAIT_SECONDS).stdout.split()
    assert len(children) == 1, children
    return int(children[0])


def process_state(pid):
    """The state letter of this process (R, S, T, Z, ...), None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def seconds_until_gone(pid, bound):
    """How long from now this process takes to end (a zombie, or reaped),
    looking every millisecond; None when it is still there after `bound`."""
    start = time.monotonic()
    while time.monotonic() - start < bound:
        if process_state(pid) in (None, "Z"):
            return time.monotonic() - start
        time.sleep(0.001)
    return None


def answer(text):
    """The keys that type this answer and Enter."""
    return list(text) + ["Enter"]


class TerminalTest(unittest.TestCase):
    FRONT_ENDS = ("terminal",)  # what the build must have (list_test_classes.py)

    def start(self, columns=80, rows=25, shell=False):
        """A pane running the program, or a shell; when the pane is large
        enough for the calendar, once it asks its first question. Keys typed
        before the program took the terminal over would meet the terminal's
        line discipline, which makes Enter a line feed."""
        terminal = CalendarTerminal(columns, rows, shell)
        self.addCleanup(terminal.close)
        if not shell and columns >= 80 and rows >= 25:
            terminal.wait_for_screen([YEAR_QUESTION], cursor=(1, 7), size=(columns, rows))
        return terminal

    def ask_first_month(self, terminal, year, month, size=(80, 25)):
        terminal.keys(*answer(str(year)), *answer(str(month)), *answer("g"))
        terminal.wait_for_screen(first_month(year, month), cursor=NAVIGATION_CURSOR, size=size)

    def assertEndsWithStatus0(self, terminal):
        self.assertEqual(terminal.wait_for_exit(), 0)
        self.assertFalse(terminal.capture().alternate, "the terminal was left on the alternate screen")


class TerminalDialogue(TerminalTest):
    def test_first_month_at_the_top_left_of_80x25_and_centred_in_100x30(self):
        for size in ((80, 25), (100, 30)):
            with self.subTest(size=size):
                terminal = self.start(*size)
                self.ask_first_month(terminal, 2024, 11, size)
                terminal.keys(*answer("q"))
                terminal.wait_for_screen(first_month(2024, 11, "q") + [""] * 10 + [CLOSING_PROMPT], cursor=None,
                                         size=size)
                terminal.keys("Left")  # an extended key counts as a key here
                self.assertEndsWithStatus0(terminal)

    def test_next_and_previous_across_a_year_end(self):
        terminal = self.start()
        self.ask_first_month(terminal, 2024, 12)
        transcript = first_month(2024, 12, "N") + gregorian_month(2025, 1) + [NAVIGATION_QUESTION]
        terminal.keys(*answer("N"))
        terminal.wait_for_screen(print_area(transcript), cursor=(24, 51))
        transcript[-1] += "p"
        transcript += gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
        terminal.keys(*answer("p"))
        terminal.wait_for_screen(print_area(transcript), cursor=(24, 51))
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)

    def test_refused_key_and_backspace(self):
        terminal = self.start()
        terminal.keys("2", "0", "x", "2")
        terminal.wait_for_screen(["year? 202"], cursor=(1, 10))
        terminal.keys("BSpace")
        terminal.wait_for_screen(["year? 20"], cursor=(1, 9))
        terminal.keys(*answer("25"))
        terminal.wait_for_screen(["year? 2025", "month(1-12)? "], cursor=(2, 14))
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)

    def test_typed_characters_become_code_page_437_and_other_keys_add_nothing(self):
        terminal = self.start()
        self.ask_first_month(terminal, 2024, 11)
        # Ctrl+A is code 1 and Escape code 27, shown as ☺ and ←. Alt+X, F1,
        # Home and Delete are extended keys, which add nothing to an answer.
        # é and ½ have codes; € has none.
        terminal.keys("C-a", "M-x", "F1", "Home", "DC")
        terminal.type_text("é€½")
        terminal.keys("Escape")
        terminal.wait_for_screen(first_month(2024, 11, "☺é½←"), cursor=(14, 55))
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)


MONTH_13 = [*answer("2024"), *answer("13"), *answer("g")]
ASKED = questions("2024", "13", "g")


class TerminalReport(TerminalTest):
    def wait_for_report(self, terminal, statement, rows, focused="[ Yes ]"):
        box = report_box(REPORT_TITLE, report_text(statement), ["Yes", "No"])
        pane = terminal.wait_for_screen(with_box(rows, box), cursor=None)
        button_row = (25 - len(box)) // 2 + len(box) - 3 + 1
        self.assertEqual(terminal.inverted_text(pane, button_row), focused)

    def test_a_report_answered_yes_goes_on_and_the_screen_comes_back_whole(self):
        terminal = self.start()
        terminal.keys(*MONTH_13)
        # The title line fails: the empty row before it is written, the
        # title is not, and the report stands over that screen.
        self.wait_for_report(terminal, 82, ASKED + [""])
        terminal.keys("y")
        # Going on writes the header where the title would have stood; the
        # grid fill then fails on the month's length.
        self.wait_for_report(terminal, 106, ASKED + ["", HEADER])
        terminal.keys("Enter")
        # Not a cell of the boxes is left.
        terminal.wait_for_screen(ASKED + ["", HEADER] + [""] * 7 + [NAVIGATION_QUESTION],
                                 cursor=(13, len(NAVIGATION_QUESTION) + 1))
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)

    def test_a_report_answered_no_ends_the_run(self):
        terminal = self.start()
        terminal.keys(*MONTH_13)
        self.wait_for_report(terminal, 82, ASKED + [""])
        terminal.keys("Enter")  # Yes, the default
        self.wait_for_report(terminal, 106, ASKED + ["", HEADER])
        terminal.keys("Tab")
        self.wait_for_report(terminal, 106, ASKED + ["", HEADER], focused="[ No ]")
        terminal.keys("Enter")
        self.assertEndsWithStatus0(terminal)


class TerminalStops(TerminalTest):
    def test_ctrl_c_while_a_question_waits_gives_the_shell_back(self):
        terminal = self.start(shell=True)
        terminal.wait_for_pane(["$"], cursor=(1, 3), alternate=False)
        terminal.type_text('"$CALENDAR" --terminal')
        terminal.keys("Enter")
        terminal.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        terminal.keys(*answer("2024"), "1")
        terminal.wait_for_screen(["year? 2024", "month(1-12)? 1"], cursor=(2, 15))
        terminal.keys("C-c")
        # The shell's own screen, cursor and line modes: what is typed shows,
        # and Enter ends the line.
        command = '$ "$CALENDAR" --terminal'
        terminal.wait_for_pane([command, "$"], cursor=(2, 3), alternate=False)
        terminal.type_text("echo status $?")
        terminal.keys("Enter")
        terminal.wait_for_pane([command, "$ echo status $?", "status 0", "$"], cursor=(4, 3), alternate=False)

    def test_a_stop_from_job_control_gives_the_shell_back_and_fg_the_screen(self):
        def send_sigtstp(terminal):
            os.kill(program_of(terminal), signal.SIGTSTP)

        self.suspend_and_continue(send_sigtstp)

    def test_ctrl_z_suspends_like_a_stop_from_job_control(self):
        self.suspend_and_continue(lambda terminal: terminal.keys("C-z"))

    def suspend_and_continue(self, suspend):
        """From a shell with job control: the program started, suspended
        twice with `suspend`, brought back with fg, and the dialogue goes on
        each time from where it was."""
        terminal = self.start(shell=True)
        terminal.wait_for_pane(["$"], cursor=(1, 3), alternate=False)
        terminal.type_text('"$CALENDAR" --terminal')
        terminal.keys("Enter")
        terminal.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        terminal.type_text("2024")
        terminal.wait_for_screen(["year? 2024"], cursor=(1, 11))
        for _ in range(2):
            suspend(terminal)
            # The shell's screen, with its word that the job stopped.
            self.assertTrue(wait_until(lambda: shows_the_stopped_job(terminal.capture())), terminal.capture().shown())
            terminal.type_text("fg")
            terminal.keys("Enter")
            terminal.wait_for_screen(["year? 2024"], cursor=(1, 11))
        terminal.keys("Enter", *answer("1"), *answer("g"))
        terminal.wait_for_screen(first_month(2024, 1), cursor=NAVIGATION_CURSOR)
        terminal.keys("C-c")
        self.assertTrue(wait_until(lambda: not terminal.capture().alternate), terminal.capture().shown())

    def test_a_stop_while_the_job_is_stopped_or_in_the_background_ends_it_with_status_0(self):
        # As the shell's kill does to a job that is stopped: the signal, then
        # SIGCONT. The process is then in the background of its terminal.
        ways = [("TERM", False), ("INT", False), ("HUP", False), ("TERM", True)]
        for name, bg in ways:
            with self.subTest(signal=name, bg=bg):
                terminal = self.start(shell=True)
                terminal.wait_for_pane(["$"], cursor=(1, 3), alternate=False)
                terminal.type_text('"$CALENDAR" --terminal')
                terminal.keys("Enter")
                terminal.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                program = program_of(terminal)
                terminal.keys("C-z")
                self.assertTrue(wait_until(lambda: shows_the_stopped_job(terminal.capture())),
                                terminal.capture().shown())
                if bg:
                    # Continued in the background, it stops again as soon as
                    # it takes the terminal over, as any full-screen program.
                    terminal.type_text("bg")
                    terminal.keys("Enter")
                    time.sleep(0.5)
                    self.assertTrue(wait_until(lambda: process_state(program) == "T"))
                os.killpg(program, getattr(signal, "SIG" + name))
                os.killpg(program, signal.SIGCONT)
                elapsed = seconds_until_gone(program, STOPPED_JOB_END_SECONDS)
                if elapsed is None:
                    state = process_state(program)
                    os.kill(program, signal.SIGKILL)
                    self.fail(f"the job was still there ({state}) {STOPPED_JOB_END_SECONDS} s after SIGCONT")
                print(f"\nSIG{name} to the {'background' if bg else 'stopped'} job: ended {elapsed * 1000:.1f} ms "
                      "after SIGCONT")
                # The shell's word on the job: Done, which it says for exit
                # status 0 alone; and its own screen.
                terminal.keys("Enter")
                self.assertTrue(wait_until(lambda: any("Done" in row for row in terminal.capture().text())),
                                terminal.capture().shown())
                pane = terminal.capture()
                done = next(row for row in pane.text() if "Done" in row)
                self.assertNotIn("Done(", done)
                self.assertFalse(pane.alternate)

    def test_signals_end_the_run_with_status_0(self):
        for name in ("TERM", "HUP", "INT"):
            with self.subTest(name):
                terminal = self.start()
                terminal.keys(*answer("2024"))
                terminal.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
                terminal.signal(name)
                self.assertEndsWithStatus0(terminal)

    def test_ctrl_c_while_a_report_waits_ends_the_run(self):
        terminal = self.start()
        terminal.keys(*MONTH_13)
        box = report_box(REPORT_TITLE, report_text(82), ["Yes", "No"])
        terminal.wait_for_screen(with_box(ASKED + [""], box), cursor=None)
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)


# A paste as long as the one that held stops off for seconds: lines of words
# and numbers, 1 MiB in all.
PASTE_LINE = "the quick brown fox jumps over the lazy dog 0123456789 ==\n"
PASTE = PASTE_LINE * ((1 << 20) // len(PASTE_LINE))
# What a stop may take after a paste, by the test's clock: the program's own
# share is far below it, and the rest is the machine's load. A Ctrl+C comes
# only after the whole paste has been read, which the sanitizers' checks on
# every byte make several times slower.
PASTE_STOP_SECONDS = 4.0 if "ASAN_OPTIONS" in os.environ else 1.0


# The marks of a bracketed paste, as tmux sends them once asked to, and how
# long a paste with no end mark lasts after its last byte
# (PasteGapMilliseconds in terminal/input_decoder.h).
PASTE_BEGINS = b"\x1b[200~"
PASTE_ENDS = b"\x1b[201~"
PASTE_GAP_SECONDS = 1.0


class TerminalPaste(TerminalTest):
    def test_a_stop_right_after_a_long_paste_ends_the_run_at_once(self):
        for stop in ("C-c", "TERM"):
            with self.subTest(stop):
                terminal = self.start()
                terminal.paste(PASTE)
                sent = time.monotonic()
                if stop == "C-c":
                    terminal.keys("C-c")  # behind the whole paste
                else:
                    terminal.signal(stop)
                ended = terminal.wait_for_end()
                self.assertEndsWithStatus0(terminal)
                print(f"\n{stop} after a {len(PASTE)}-byte paste: ended in {(ended - sent) * 1000:.1f} ms")
                self.assertLess(ended - sent, PASTE_STOP_SECONDS)

    def test_a_paste_goes_in_as_typed_and_the_dialogue_goes_on(self):
        terminal = self.start()
        # ♪ and ◘ are the glyphs of Enter and Backspace: text, no keys.
        terminal.paste("20♪24◘\n11\ng\n")
        terminal.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR)
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)


    def test_a_bracketed_paste_is_text_that_acts_as_no_key(self):
        # Ctrl+C and Escape pasted are text, and type nothing; the glyphs of
        # Enter and Backspace likewise.
        terminal = self.start()
        terminal.paste("20\x03♪24◘\x1b\n11\ng\n", bracketed=True)
        terminal.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR)
        terminal.keys(*answer("N"))
        transcript = first_month(2024, 11, "N") + gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
        terminal.wait_for_screen(print_area(transcript), cursor=(24, len(NAVIGATION_QUESTION) + 1))
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)


    def test_a_paste_whose_end_mark_never_comes_ends_after_a_quiet_gap_and_ctrl_c_stops_again(self):
        terminal = self.start()
        terminal.send_bytes(PASTE_BEGINS + b"1999")
        terminal.wait_for_screen(["year? 1999"], cursor=(1, 11))
        time.sleep(PASTE_GAP_SECONDS + 0.5)
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)

    def test_an_end_mark_cut_into_two_reads_ends_the_paste_whatever_the_delay(self):
        # As a slow link cuts it, the rest coming 10 to 100 ms later: the
        # paste is 2024, Enter after it answers, and Ctrl+C stops at once.
        for delay in (0.01, 0.05, 0.1):
            with self.subTest(delay=delay):
                terminal = self.start()
                terminal.send_bytes(PASTE_BEGINS + b"2024" + PASTE_ENDS[:3])
                time.sleep(delay)
                terminal.send_bytes(PASTE_ENDS[3:])
                terminal.keys("Enter")
                terminal.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
                terminal.keys("C-c")
                self.assertEndsWithStatus0(terminal)


class TerminalSize(TerminalTest):
    def test_a_pane_too_small_says_so_and_the_screen_comes_when_it_is_enlarged(self):
        terminal = self.start(60, 20)
        terminal.wait_for_pane(["needs 80x25, this terminal is 60x20"], cursor=None)
        # The keys wait meanwhile, and go in once the screen can be shown.
        terminal.keys(*answer("2024"))
        terminal.resize(80, 25)
        terminal.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
        terminal.resize(100, 30)
        terminal.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14), size=(100, 30))
        terminal.resize(80, 24)
        terminal.wait_for_pane(["needs 80x25, this terminal is 80x24"], cursor=None)
        terminal.resize(80, 25)
        terminal.keys(*answer("11"), *answer("g"))
        terminal.wait_for_screen(first_month(2024, 11), cursor=NAVIGATION_CURSOR)
        terminal.keys("C-c")
        self.assertEndsWithStatus0(terminal)


    def test_ctrl_c_stops_while_the_pane_is_too_small(self):
        terminal = self.start(60, 20)
        terminal.wait_for_pane(["needs 80x25, this terminal is 60x20"], cursor=None)
        terminal.keys(*answer("2024"), "C-c")
        self.assertEndsWithStatus0(terminal)


class NoTerminal(unittest.TestCase):
    FRONT_ENDS = ("terminal",)

    def test_without_a_terminal_the_program_ends_with_status_1_saying_why(self):
        run = subprocess.run([PROGRAM, "--terminal"], stdin=subprocess.DEVNULL, capture_output=True,
                             timeout=WAIT_SECONDS)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, b"")
        self.assertEqual(run.stderr, b"perpetual-calendar: --terminal needs a terminal on its input and output\n")

    def test_a_terminal_it_cannot_drive_is_refused_in_one_line_naming_term(self):
        # A TERM with an escape sequence in it is shown escaped: nothing of it
        # reaches the terminal raw.
        for term, named in (("dumb", "TERM='dumb'"), ("no\x1b[2Jsuch", "'no\\x1b[2Jsuch'")):
            with self.subTest(term=term):
                controller, terminal = pty.openpty()
                try:
                    run = subprocess.run([PROGRAM, "--terminal"], stdin=terminal, stdout=terminal,
                                         capture_output=False, stderr=subprocess.PIPE,
                                         env=dict(os.environ, TERM=term), timeout=WAIT_SECONDS)
                finally:
                    os.close(terminal)
                    os.close(controller)
                self.assertEqual(run.returncode, 1)
                lines = run.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(named, lines[0])
                self.assertNotIn("\x1b", lines[0])


if __name__ == "__main__":
    unittest.main()
