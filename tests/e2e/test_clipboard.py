# SPDX-License-Identifier: MIT
"""Copy and paste through the X clipboard (the CLIPBOARD selection), read
and owned by xclip beside the program, under a private Xvfb."""

import os
import signal
import subprocess
import time

from calendar_window import WAIT_SECONDS, POLL_SECONDS, X_PROBE
from expected_screens import NAVIGATION_QUESTION, YEAR_QUESTION, gregorian_month, print_area, questions
from test_window import WindowTest, answer, first_month
from x_server import end_process

# Peak memory a pasted byte may cost. The sanitizers' allocator keeps freed
# blocks in quarantine and pads every block, which about doubles it.
MEMORY_PER_PASTED_BYTE = 16 if "ASAN_OPTIONS" in os.environ else 8


# How long the program waits for a clipboard owner that does not answer
# before it gives the paste up, with room for a slow test machine.
GIVE_UP_SECONDS = 3
GIVE_UP_MARGIN_SECONDS = 1.5
# A stop must end the program within this, by the test's clock: generous for
# a loaded machine, and well under the second that a paste once held it.
STOP_SECONDS = 0.5
# While a paste waits for its owner the program sleeps: over this second it
# wakes only for the cursor's blink, where a loop that polls the owner keeps
# the processor busy (whatever share of it a loaded machine leaves it).
BUSY_CHECK_SECONDS = 1.0
BUSY_BOUND_SECONDS = 0.1


def processor_seconds(pid):
    """The processor time that this process has used so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_memory_bytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    raise AssertionError("no VmHWM")


def clipboard_text_of(rows):
    """What a copy of a screen showing these rows gives: blanks at the end of
    each line and empty lines at the end left out."""
    return "\n".join(row.rstrip(" ") for row in rows).rstrip("\n")


class ClipboardTest(WindowTest):
    def read_clipboard(self):
        """The clipboard's text, None while nobody owns it; fails rather than
        waits when its owner does not answer."""
        return self.read_selection("clipboard")

    def read_selection(self, selection):
        """The text of this selection (clipboard, primary), None while nobody
        owns it; fails rather than waits when its owner does not answer."""
        try:
            result = subprocess.run(["xclip", "-selection", selection, "-o"], env=self.x.env,
                                    capture_output=True, timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the {selection} selection's owner did not answer")
        return result.stdout.decode() if result.returncode == 0 else None

    def clipboard_owner(self):
        """The id of the window that owns the clipboard (0x0: none)."""
        return self.x.tool(X_PROBE, "clipboard-owner").stdout.decode().strip()

    def own_clipboard(self, text):
        """Puts this text on the clipboard through an xclip that serves it
        until the test ends; returns that xclip."""
        return self.own_selection("clipboard", text)

    def own_selection(self, selection, text):
        """Offers this text as this selection (clipboard, primary) through an
        xclip that serves it until the test ends; returns that xclip."""
        owner = subprocess.Popen(["xclip", "-selection", selection, "-quiet", "-i"], env=self.x.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, owner)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        deadline = time.monotonic() + WAIT_SECONDS
        while self.read_selection(selection) != text:
            self.assertLess(time.monotonic(), deadline, f"xclip never took the {selection} selection")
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


    def test_the_programs_own_copy_pastes_back(self):
        # The program owns the clipboard and answers its own request: the
        # copy is served while the paste waits for it.
        program = self.start()
        program.keys(*answer("2024"), *answer("11"))
        program.wait_for_screen(questions("2024", "11", ""), cursor=(3, 25))
        program.keys("ctrl+Insert")
        program.keys("shift+Insert")
        # "year? 2024" answers the third question, which asks again from the
        # year; the digits of the next line are the year, and the last line
        # has none for the month.
        program.wait_for_screen(questions("2024", "11", "year? 2024") + ["year? 11211", "month(1-12)? "],
                                cursor=(5, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class RequestorsThatAreGone(ClipboardTest):
    """Readers of the program's copy whose window is gone when the answer is
    written, or that never named one: the answer is lost and the program
    goes on, owning and serving the clipboard. The program is stopped while
    each request is made, so that the reader has surely gone by the time the
    program answers, as it has when a busy program answers late."""

    # A window id that no client is given on a test's server.
    NO_SUCH_WINDOW = "0x1ffffffe"

    def test_the_program_goes_on_after_answering_readers_that_are_gone(self):
        def reader_gives_up(target):
            return lambda: self.x.tool(X_PROBE, "ask-clipboard-and-leave", target)

        def xclip_killed():
            reader = subprocess.Popen(["xclip", "-selection", "clipboard", "-o"], env=self.x.env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.3)  # its request is out
            reader.kill()
            reader.wait()

        def made_up_request(requestor):
            return lambda: self.x.tool(X_PROBE, "send-selection-request", program.window, requestor)

        program = self.start()
        self.ask_first_month(program, 2024, 11)
        program.keys("ctrl+Insert")
        shown = clipboard_text_of(first_month(2024, 11))
        deadline = time.monotonic() + WAIT_SECONDS
        while self.read_clipboard() != shown:
            self.assertLess(time.monotonic(), deadline, "the copy never reached the clipboard")
            time.sleep(POLL_SECONDS)
        ways = {
            "UTF8_STRING": reader_gives_up("UTF8_STRING"),
            "STRING": reader_gives_up("STRING"),
            "TARGETS": reader_gives_up("TARGETS"),
            "TIMESTAMP": reader_gives_up("TIMESTAMP"),
            "MULTIPLE": reader_gives_up("MULTIPLE"),
            "an unknown target": reader_gives_up("X_PROBE_NOTHING"),
            "xclip killed while it waits": xclip_killed,
            "a made-up request naming no window": made_up_request("0"),
            "a made-up request naming no such window": made_up_request(self.NO_SUCH_WINDOW),
        }
        for name, ask in ways.items():
            with self.subTest(name):
                os.kill(program.process.pid, signal.SIGSTOP)
                try:
                    ask()
                finally:
                    os.kill(program.process.pid, signal.SIGCONT)
                # Answered after those: the program read them all first. The
                # second answer comes after any error that the server made
                # of the program's answer to them.
                for _ in range(2):
                    self.assertEqual(self.read_clipboard(), shown)
                self.assertIsNone(program.process.poll(), "the program ended")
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

    def test_a_clipboard_of_two_mebibytes_is_pasted_whole(self):
        # Far more than one X request holds, so the owner sends it in pieces.
        # Each block of 64 KiB asks for the next month; the rest of a block is
        # euro signs, which the screen cannot show and which type nothing. A
        # block lost, doubled or cut off leaves another month on the screen.
        blocks = 32
        block = "N\n" + "\u20ac" * ((64 * 1024 - 2) // 3)
        text = "2024\n1\ng\n" + block * blocks
        self.assertGreater(len(text.encode()), 2 * 1024 * 1024 - blocks * 3)
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.own_clipboard(text)
        before = peak_memory_bytes(program.process.pid)
        program.keys("shift+Insert")
        transcript = []
        for month in (7, 8):
            transcript += gregorian_month(2026, month) + [NAVIGATION_QUESTION + "N"]
        transcript += gregorian_month(2026, 9) + [NAVIGATION_QUESTION]
        program.wait_for_screen(print_area(transcript), cursor=(24, 51))
        # The text is held once while it comes, in the string that grows to
        # take it and in the piece being read; far from this bound.
        growth = peak_memory_bytes(program.process.pid) - before
        self.assertLess(growth, MEMORY_PER_PASTED_BYTE * len(text.encode()), "memory out of proportion to the text")
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class OlderOwner(ClipboardTest):
    """Owners that offer no UTF8_STRING: an x_probe that offers only one of
    the older types, and an xclip whose UTF-8 is malformed."""

    def offer_clipboard(self, type_name, data):
        owner = subprocess.Popen([X_PROBE, "offer-clipboard", type_name], env=self.x.env, stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE)
        self.addCleanup(end_process, owner)
        owner.stdin.write(data)
        owner.stdin.close()
        self.assertTrue(owner.stdout.readline().decode().startswith("0x"), "x_probe did not take the clipboard")

    def test_each_older_type_is_pasted_exactly(self):
        # é and ñ are in code page 437; the Greek alpha of the compound text
        # is left out, as is the overlong / of the UTF-8.
        offers = [
            ("STRING", b"xyz\xe9\xf1"),
            ("TEXT", b"xyz\xe9\xf1"),
            ("COMPOUND_TEXT", b"xyz\x1b-F\xe1\x1b-A\xe9\xf1"),
            ("UTF8_STRING", b"x\xc0\xafyz\xc3\xa9\xc3\xb1"),
        ]
        for type_name, data in offers:
            with self.subTest(type_name):
                program = self.start()
                program.keys(*answer("2024"), *answer("11"))
                program.wait_for_screen(questions("2024", "11", ""), cursor=(3, 25))
                if type_name == "UTF8_STRING":
                    before = self.clipboard_owner()
                    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=self.x.env,
                                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL)
                    self.addCleanup(end_process, owner)
                    owner.stdin.write(data)
                    owner.stdin.close()
                    deadline = time.monotonic() + WAIT_SECONDS
                    while self.clipboard_owner() == before:
                        self.assertLess(time.monotonic(), deadline, "xclip never took the clipboard")
                        time.sleep(POLL_SECONDS)
                else:
                    self.offer_clipboard(type_name, data)
                program.keys("shift+Insert")
                program.wait_for_screen(questions("2024", "11", "xyz\u00e9\u00f1"), cursor=(3, 30))
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class SilentOwner(ClipboardTest):
    """A clipboard owner of the test's own that takes the CLIPBOARD and then
    never answers anybody."""

    def hold_clipboard(self):
        holder = subprocess.Popen([X_PROBE, "hold-clipboard"], env=self.x.env, stdout=subprocess.PIPE)
        self.addCleanup(end_process, holder)
        self.holder_process = holder
        window = holder.stdout.readline().decode().strip()
        self.assertTrue(window.startswith("0x"), "x_probe did not take the clipboard")
        return window

    def test_a_paste_is_given_up_without_a_busy_wait_and_leaves_the_clipboard_to_its_owner(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        holder = self.hold_clipboard()
        used = processor_seconds(program.process.pid)
        asked = time.monotonic()
        program.keys("shift+Insert")
        time.sleep(BUSY_CHECK_SECONDS)
        busy = processor_seconds(program.process.pid) - used
        self.assertLess(busy, BUSY_BOUND_SECONDS, "the program kept the processor busy while the paste waited")
        # The window is served while the owner keeps silent.
        program.keys(*answer("1999"))
        program.wait_for_screen([YEAR_QUESTION + "1999", "month(1-12)? "], cursor=(2, 14))
        time.sleep(max(0.0, asked + GIVE_UP_SECONDS + GIVE_UP_MARGIN_SECONDS - time.monotonic()))
        self.assertEqual(self.clipboard_owner(), holder, "the program took the clipboard over")
        # Given up, the paste typed nothing, and the next one is read anew.
        # The silent owner goes first: the test's own reading of the
        # clipboard would wait for it as long as it holds it.
        end_process(self.holder_process)
        self.own_clipboard("11\n")
        program.keys("shift+Insert")
        program.wait_for_screen(questions("1999", "11", ""), cursor=(3, 25))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_a_stop_while_the_paste_waits_ends_the_run_at_once(self):
        ways = {
            "SIGTERM": lambda program: os.kill(program.process.pid, signal.SIGTERM),
            "close button": lambda program: program.close_button(),
        }
        for name, stop in ways.items():
            with self.subTest(name):
                program = self.start()
                program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
                holder = self.hold_clipboard()
                program.keys("shift+Insert")
                time.sleep(0.2)  # the request is out
                stopped = time.monotonic()
                stop(program)
                self.assertEqual(program.wait_for_exit(), 0)
                elapsed = time.monotonic() - stopped
                self.assertLess(elapsed, STOP_SECONDS, f"the stop took {elapsed * 1000:.0f} ms")
                self.assertEqual(self.clipboard_owner(), holder, "the program took the clipboard over")
