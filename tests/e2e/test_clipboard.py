"""Copy and paste through the X clipboard (the CLIPBOARD selection), read
and owned by xclip beside the program, under a private Xvfb."""

import os
import signal
import subprocess
import time

from calendar_window import WAIT_SECONDS, POLL_SECONDS
from expected_screens import NAVIGATION_QUESTION, YEAR_QUESTION, gregorian_month, print_area, questions
from test_window import WindowTest, answer, first_month
from x_server import end_process


def clipboard_text_of(rows):
    """What a copy of a screen showing these rows gives: blanks at the end of
    each line and empty lines at the end left out."""
    return "\n".join(row.rstrip(" ") for row in rows).rstrip("\n")


class ClipboardTest(WindowTest):
    def read_clipboard(self):
        """The clipboard's text, None while nobody owns it; fails rather than
        waits when its owner does not answer."""
        try:
            result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.x.env,
                                    capture_output=True, timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError("the clipboard's owner did not answer")
        return result.stdout.decode() if result.returncode == 0 else None

    def own_clipboard(self, text):
        """Puts this text on the clipboard through an xclip that serves it
        until the test ends; returns that xclip."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=self.x.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        deadline = time.monotonic() + WAIT_SECONDS
        while self.read_clipboard() != text:
            self.assertLess(time.monotonic(), deadline, "xclip never took the clipboard")
            time.sleep(POLL_SECONDS)
        return owner


class Copy(ClipboardTest):
    def test_copy_puts_exactly_the_screens_text_on_the_clipboard(self):
        for keys in ("ctrl+shift+c", "ctrl+Insert"):
            with self.subTest(keys):
                program = self.start()
                self.ask_first_month(program, 2024, 11)
                self.own_clipboard("something else")
                program.keys(keys)
                shown = first_month(2024, 11)
                deadline = time.monotonic() + WAIT_SECONDS
                while (copied := self.read_clipboard()) != clipboard_text_of(shown):
                    self.assertLess(time.monotonic(), deadline, f"the clipboard holds:\n{copied}")
                    time.sleep(POLL_SECONDS)
                # Nothing changed on the screen, and the calendar got no key:
                # the navigation answer holds only what is typed next.
                program.wait_for_screen(shown, cursor=(14, len(NAVIGATION_QUESTION) + 1))
                program.keys(*answer("N"))
                transcript = first_month(2024, 11, "N") + gregorian_month(2024, 12) + [NAVIGATION_QUESTION]
                program.wait_for_screen(print_area(transcript), cursor=(24, len(NAVIGATION_QUESTION) + 1))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class Paste(ClipboardTest):
    def test_a_paste_longer_than_the_type_ahead_buffer_arrives_whole_and_in_order(self):
        text = "abcdefghijklmnopqrstuvwxyz0123456789WXYZ"
        self.assertEqual(len(text), 40)
        program = self.start()
        program.keys(*answer("2024"), *answer("11"))
        program.wait_for_screen(questions("2024", "11", ""), cursor=(3, 25))
        self.own_clipboard(text)
        program.keys("shift+Insert")
        program.wait_for_screen(questions("2024", "11", text), cursor=(3, 25 + len(text)))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_pasting_the_three_answers_shows_the_month(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.own_clipboard("2024\n11\ng\n")
        program.keys("ctrl+shift+v")
        program.wait_for_screen(first_month(2024, 11), cursor=(14, len(NAVIGATION_QUESTION) + 1))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_an_owner_that_never_answers_does_not_hold_up_the_window(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        owner = self.own_clipboard("2024\n")
        os.kill(owner.pid, signal.SIGSTOP)
        self.addCleanup(os.kill, owner.pid, signal.SIGCONT)
        program.keys("shift+Insert")
        program.keys(*answer("1999"))
        program.wait_for_screen([YEAR_QUESTION + "1999", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)
