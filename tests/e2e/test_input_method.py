# SPDX-License-Identifier: MIT
"""The window beside an input method server (uim-xim, XMODIFIERS=@im=uim)
that goes away, comes back, or stops answering, under a private Xvfb.

uim-xim serves only locales that the C library has; the tests make their
own en_US.UTF-8 in a folder (LOCPATH) for it and the program, so that the
machine's own locales do not matter."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from calendar_window import POLL_SECONDS, WAIT_SECONDS, X_PROBE
from expected_screens import YEAR_QUESTION
from test_window import WindowTest, answer

LOCALE = "en_US.UTF-8"
SERVER_SELECTION = "@server=uim"
# A close request ends the run within a tenth of a second, whatever the
# input method does; the bound leaves a busy machine room.
STOP_BOUND_SECONDS = 1.0
# Long enough for a press passed to the server to be waiting for it.
STUCK_SECONDS = 0.5
# Longer than the program waits for a server that keeps a press before it
# gives that server up (x11/x11_input.h), with room for a busy machine.
GIVEN_UP_SECONDS = 2.0
# A key that the program passes to a stopped server does not come out of it
# in this time; one that it looks up itself comes out in milliseconds.
HELD_SECONDS = 0.4

locales = None  # the folder of the tests' own locale, made once


def setUpModule():
    global locales
    locales = tempfile.mkdtemp()
    subprocess.run(["localedef", "-i", "en_US", "-f", "UTF-8", os.path.join(locales, LOCALE)], check=True,
                   capture_output=True, timeout=120)


def tearDownModule():
    shutil.rmtree(locales)


class InputMethodTest(WindowTest):
    def setUp(self):
        super().setUp()
        # uim keeps its helper's socket and its settings under the home.
        home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, home, True)
        self.env = dict(self.x.env, LOCPATH=locales, LANG=LOCALE, LC_ALL=LOCALE, XMODIFIERS="@im=uim",
                        HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        self.server = None
        self.start_server()

    def server_window(self):
        return self.x.tool(X_PROBE, "selection-owner", SERVER_SELECTION).stdout.decode().strip()

    def start_server(self):
        """Starts uim-xim (with its helper, in a process group of their own)
        and waits until it serves."""
        server = subprocess.Popen(["uim-xim"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(self.end_server, server)
        self.server = server
        deadline = time.monotonic() + WAIT_SECONDS
        while self.server_window() == "0x0":
            self.assertIsNone(server.poll(), "uim-xim ended")
            self.assertLess(time.monotonic(), deadline, "uim-xim did not start serving")
            time.sleep(POLL_SECONDS)

    def end_server(self, server):
        if server.poll() is None:
            os.killpg(server.pid, signal.SIGKILL)
            server.wait()

    def kill_server(self):
        """Kills uim-xim as a crash would, and waits until its window is gone."""
        self.end_server(self.server)
        deadline = time.monotonic() + WAIT_SECONDS
        while self.server_window() != "0x0":
            self.assertLess(time.monotonic(), deadline, "uim-xim's window stays")
            time.sleep(POLL_SECONDS)

    def freeze_server(self):
        """Stops uim-xim until thaw_server() or the end of the test."""
        os.killpg(self.server.pid, signal.SIGSTOP)
        self.addCleanup(self.thaw_server, self.server)

    def thaw_server(self, server=None):
        server = server or self.server
        if server.poll() is None:
            os.killpg(server.pid, signal.SIGCONT)

    def start_program(self):
        program = self.start(env=self.env)
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        # The first key goes through the input method, open once it has come.
        program.keys("2")
        program.wait_for_screen([YEAR_QUESTION + "2"], cursor=(1, 8))
        return program

    def assertKeyHeld(self, program, shown):
        """The key just pressed has not come out of the input method: the
        window still shows `shown`."""
        time.sleep(HELD_SECONDS)
        self.assertEqual(program.capture().lines[0].rstrip(), shown, "the key did not go through the input method")


class ServerGoesAway(InputMethodTest):
    def test_keys_go_on_without_the_server_and_through_it_again_once_it_is_back(self):
        program = self.start_program()
        self.kill_server()
        program.keys("0")
        program.wait_for_screen([YEAR_QUESTION + "20"], cursor=(1, 9))
        self.start_server()
        # A key after the server's start is read after the news of it.
        program.keys("2")
        program.wait_for_screen([YEAR_QUESTION + "202"], cursor=(1, 10))
        # The method is taken again: a key now waits for the server.
        self.freeze_server()
        program.keys("4")
        self.assertKeyHeld(program, YEAR_QUESTION + "202")
        self.thaw_server()
        program.keys("Return")
        program.wait_for_screen([YEAR_QUESTION + "2024", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


class ServerHangs(InputMethodTest):
    def test_a_close_request_ends_the_run_at_once_while_the_server_keeps_a_key(self):
        program = self.start_program()
        self.freeze_server()
        program.keys("0")
        time.sleep(STUCK_SECONDS)
        sent = time.monotonic()
        program.close_button()
        try:
            status = program.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail("the close request was not acted on while the server kept a key")
        took = time.monotonic() - sent
        self.assertEqual(status, 0)
        self.assertLess(took, STOP_BOUND_SECONDS, f"the close request took {took * 1000:.0f} ms")
        self.assertNotIn("Untitled", self.x.top_level_windows())

    def test_a_server_that_kept_a_key_too_long_is_not_waited_for_again(self):
        program = self.start_program()
        self.freeze_server()
        program.keys("0")
        time.sleep(GIVEN_UP_SECONDS)
        self.thaw_server()
        program.wait_for_screen([YEAR_QUESTION + "20"], cursor=(1, 9))
        # Stopped again: the keys are looked up without it.
        self.freeze_server()
        program.keys("2", "4", "Return")
        program.wait_for_screen([YEAR_QUESTION + "2024", "month(1-12)? "], cursor=(2, 14))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)
