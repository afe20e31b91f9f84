# SPDX-License-Identifier: MIT
"""The mouse on the calendar's window, as in the terminals of X11: a drag,
a double and a triple click select cells, shown in reverse video until the
screen changes and owned as PRIMARY (read with xclip); the middle button
pastes PRIMARY, offered by xclip, into the answer. Under a private Xvfb,
the pointer moved and its buttons pressed through XTEST (xdotool)."""

import time

from calendar_window import FONT, POLL_SECONDS, WAIT_SECONDS
from expected_screens import NAVIGATION_QUESTION, YEAR_QUESTION, first_month, pad, report_text
from screen_decoder import CELL_HEIGHT, CELL_WIDTH, COLUMNS, ROWS, decode_cells, placement
from test_clipboard import ClipboardTest
from test_window import MONTH_13, REPORT, YES_FOCUSED


class MouseTest(ClipboardTest):
    def cell_centre(self, program, row, column):
        """The window pixel in the middle of this cell, wherever the program
        places the screen in its window, at a whole scale or shrunk."""
        width, height = self.x.geometry(program.window)[2:]
        scale, left, top = placement(width, height)
        screen_width, screen_height = COLUMNS * CELL_WIDTH * scale, ROWS * CELL_HEIGHT * scale
        if scale == 0:  # shrunk with its aspect kept, centred
            screen_width = min(width, height * COLUMNS * CELL_WIDTH // (ROWS * CELL_HEIGHT))
            screen_height = screen_width * ROWS * CELL_HEIGHT // (COLUMNS * CELL_WIDTH)
            left, top = (width - screen_width) // 2, (height - screen_height) // 2
        x = left + ((column - 1) * CELL_WIDTH + CELL_WIDTH // 2) * screen_width // (COLUMNS * CELL_WIDTH)
        y = top + ((row - 1) * CELL_HEIGHT + CELL_HEIGHT // 2) * screen_height // (ROWS * CELL_HEIGHT)
        return str(x), str(y)

    def drag(self, program, start, end):
        """Presses the first button on cell `start`, moves to cell `end` and
        lets go."""
        self.x.tool("xdotool", "mousemove", "--window", program.window, *self.cell_centre(program, *start),
                    "mousedown", "1", "mousemove", "--window", program.window, *self.cell_centre(program, *end),
                    "sleep", "0.05", "mouseup", "1")

    def click(self, program, cell, times=1, button="1"):
        self.x.tool("xdotool", "mousemove", "--window", program.window, *self.cell_centre(program, *cell),
                    "click", "--repeat", str(times), "--delay", "60", button)

    def wait_for_primary(self, text):
        deadline = time.monotonic() + WAIT_SECONDS
        while (held := self.read_selection("primary")) != text:
            self.assertLess(time.monotonic(), deadline, f"PRIMARY holds {held!r}, not {text!r}")
            time.sleep(POLL_SECONDS)

    def wait_for_reversed(self, program, rows, selected):
        """Waits until the window shows these rows with exactly the cells of
        `selected` ((row, column) from 1) in reverse video, the cursor's cell
        aside: read inverted, a selected cell shows its character, and read
        as usual every other cell does."""
        self.assertEqual(self.x.geometry(program.window)[2:], (640, 400))
        expected = pad(rows)
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            dump = self.x.tool("xwd", "-id", program.window, "-silent").stdout
            plain = decode_cells(dump, FONT).lines
            inverted = decode_cells(dump, FONT, inverted=True).lines
            wrong = [(row, column) for row in range(1, 26) for column in range(1, 81)
                     if ((inverted if (row, column) in selected else plain)[row - 1][column - 1]
                         != expected[row - 1][column - 1])]
            if not wrong:
                return
            self.assertLess(time.monotonic(), deadline,
                            f"cells not shown as expected: {wrong[:10]}\n" + "\n".join(plain) + "\ninverted:\n"
                            + "\n".join(inverted))
            time.sleep(POLL_SECONDS)


def cells(first, last):
    """The cells from `first` to `last` in reading order."""
    return {(row, column) for row in range(1, 26) for column in range(1, 81)
            if first <= (row, column) <= last}


class Selection(MouseTest):
    def test_a_drag_selects_in_reading_order_and_owns_primary_until_the_screen_changes(self):
        program = self.start()
        program.keys("2", "0", "2", "4", "period", "5", "Return", "1", "1")
        shown = ["year? 2024.5", "month(1-12)? 11"]
        program.wait_for_screen(shown, cursor=(2, 16))
        # Upwards, from the month's answer to the year's.
        self.drag(program, (2, 15), (1, 9))
        self.wait_for_primary("24.5\nmonth(1-12)? 11")
        self.wait_for_reversed(program, shown, cells((1, 9), (2, 15)))
        # Offered in the forms that the clipboard's copy is.
        targets = self.x.tool("xclip", "-selection", "primary", "-t", "TARGETS", "-o").stdout.decode().split()
        self.assertEqual(sorted(targets), ["STRING", "TARGETS", "TEXT", "TIMESTAMP", "UTF8_STRING"])
        # The clipboard is not touched.
        self.assertIsNone(self.read_clipboard())
        # A key changes the screen: the highlight goes, PRIMARY stays.
        program.keys("BackSpace")
        program.wait_for_screen(["year? 2024.5", "month(1-12)? 1"], cursor=(2, 15))
        self.wait_for_reversed(program, ["year? 2024.5", "month(1-12)? 1"], set())
        self.assertEqual(self.read_selection("primary"), "24.5\nmonth(1-12)? 11")
        # A click alone selects nothing and leaves PRIMARY as it was.
        self.click(program, (1, 3))
        self.wait_for_reversed(program, ["year? 2024.5", "month(1-12)? 1"], set())
        self.assertEqual(self.read_selection("primary"), "24.5\nmonth(1-12)? 11")
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_double_click_selects_a_word_and_triple_click_a_line(self):
        program = self.start()
        self.ask_first_month(program, 2024, 11)
        shown = first_month(2024, 11)
        # Row 1 is "year? 2024": the year is a word.
        self.click(program, (1, 8), times=2)
        self.wait_for_primary("2024")
        self.wait_for_reversed(program, shown, cells((1, 7), (1, 10)))
        self.click(program, (2, 3), times=3)
        self.wait_for_primary(shown[1].rstrip(" "))
        self.wait_for_reversed(program, shown, cells((2, 1), (2, 80)))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)


    def test_a_drag_selects_the_cells_under_the_pointer_wherever_the_screen_stands(self):
        # Shrunk to half, each cell 4x8 pixels; at scale 1 with black around.
        for width, height in (("320", "200"), ("900", "500")):
            with self.subTest(f"{width}x{height}"):
                program = self.start()
                program.keys(*"2024", "Return", "1", "1")
                program.wait_for_screen(["year? 2024", "month(1-12)? 11"], cursor=(2, 16))
                self.x.tool("xdotool", "windowsize", "--sync", program.window, width, height)
                self.drag(program, (1, 3), (2, 4))
                self.wait_for_primary("ar? 2024\nmont")
                program.keys("ctrl+Pause")
                self.assertEndsWithStatus0AndClosesItsWindow(program)


class NoNewClicks(MouseTest):
    def test_a_pointer_moved_without_a_button_wakes_nothing(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        moves = []
        for step in range(60):
            moves += ["mousemove", "--window", program.window, str(10 + step * 10), str(10 + step * 6), "sleep", "0.01"]
        woken = voluntary_switches(program.process.pid)
        start = time.monotonic()
        self.x.tool("xdotool", *moves)
        seconds = time.monotonic() - start
        woken = voluntary_switches(program.process.pid) - woken
        # The cursor's blink wakes it twice a second; 60 moves would wake it
        # as often again.
        self.assertLess(woken, 2 * seconds + 6, f"woken {woken} times in {seconds:.2f} s by 60 moves")

    def test_while_a_report_is_up_the_calendars_window_takes_no_mouse(self):
        program = self.start()
        program.keys(*MONTH_13)
        box = program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)
        self.own_selection("primary", "1999\n")
        # The box stands in the middle of the window: rows 1 and 2 are clear.
        self.drag(program, (1, 1), (2, 5))
        self.click(program, (1, 3), button="2")
        self.click(program, (1, 3), times=2)
        time.sleep(0.5)
        self.assertEqual(self.read_selection("primary"), "1999\n")
        dump = self.x.tool("xwd", "-id", program.window, "-silent").stdout
        self.assertTrue(decode_cells(dump, FONT).lines[0].startswith("year? 2024"))
        # The box still waits for its answer.
        program.wait_for_box(REPORT, report_text(82), YES_FOCUSED)
        program.keys("Escape")  # No
        self.assertEndsWithStatus0AndClosesItsWindow(program)


def voluntary_switches(pid):
    """How often this process has gone to sleep and woken so far."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    raise AssertionError("no voluntary_ctxt_switches")


class MiddleClick(MouseTest):
    def test_the_middle_button_pastes_primary_from_another_program(self):
        program = self.start()
        program.wait_for_screen([YEAR_QUESTION], cursor=(1, 7))
        self.own_selection("primary", "2024\n11\ng\n")
        self.click(program, (5, 5), button="2")
        program.wait_for_screen(first_month(2024, 11), cursor=(14, len(NAVIGATION_QUESTION) + 1))
        # The clipboard's keys still paste the clipboard, not PRIMARY.
        self.own_clipboard("N")
        program.keys("shift+Insert")
        program.wait_for_screen_row(14, NAVIGATION_QUESTION + "N")
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)

    def test_the_programs_own_selection_pastes_back(self):
        program = self.start()
        program.keys(*"2024", "Return")
        program.wait_for_screen(["year? 2024", "month(1-12)? "], cursor=(2, 14))
        self.click(program, (1, 8), times=2)
        self.wait_for_primary("2024")
        self.click(program, (20, 40), button="2")
        program.wait_for_screen(["year? 2024", "month(1-12)? 2024"], cursor=(2, 18))
        program.keys("ctrl+Pause")
        self.assertEndsWithStatus0AndClosesItsWindow(program)
