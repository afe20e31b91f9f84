# SPDX-License-Identifier: MIT
"""What the calendar writes, line by line, for building expected screens.

Expected months come from Python's calendar module, which knows nothing of
the program: a grid that the program lays out wrongly cannot match it.
"""

import calendar

YEAR_QUESTION = "year? "
MONTH_QUESTION = "month(1-12)? "
SYSTEM_QUESTION = "Gregorian/Julian (G/J)? "
NAVIGATION_QUESTION = "Press (N)ext, (P)revious, (D)ifferent, or (Q)uit? "
CLOSING_PROMPT = "Press any key to continue"
HEADER = "Mo Tu We Th Fr SA SU"
REPORT_TITLE = "Unhandled Error #9"
TITLES = ["", "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY",
          "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"]


def questions(year, month, system):
    return [YEAR_QUESTION + year, MONTH_QUESTION + month, SYSTEM_QUESTION + system]


def gregorian_month(year, month):
    """The ten rows of a shown month: empty row, title, header, six weeks, empty row."""
    weeks = calendar.Calendar(firstweekday=calendar.MONDAY).monthdayscalendar(year, month)
    weeks += [[0] * 7] * (6 - len(weeks))
    week_rows = [" ".join(f"{day:2d}" if day else "  " for day in week) for week in weeks]
    title = f"{TITLES[month]:<10}     {year:5d} "
    return ["", title, HEADER] + week_rows + [""]


def first_month(year, month, typed=""):
    """The screen rows after the first request, with `typed` typed at the
    navigation question."""
    return questions(str(year), str(month), "g") + gregorian_month(year, month) + [NAVIGATION_QUESTION + typed]


def report_text(statement):
    """The lines of the report of error 9 at this statement."""
    return [f"Line: {statement} (in main module)", "Subscript out of range", "Continue?"]


def pad(rows):
    """25 rows of exactly 80 characters."""
    rows = list(rows) + [""] * (25 - len(rows))
    assert len(rows) == 25 and all(len(row) <= 80 for row in rows), rows
    return [row.ljust(80) for row in rows]


def centred(text, width, fill=" "):
    """The text in a field of this width; an odd blank goes to the right."""
    left = (width - len(text)) // 2
    return fill * left + text + fill * (width - len(text) - left)


def report_box(title, lines, buttons):
    """The rows of a report box drawn in text cells: a single-line frame with
    the title in its top line, the text two columns in from the frame between
    blank rows, and the buttons centred below, three columns apart."""
    labels = "   ".join(f"[ {button} ]" for button in buttons)
    inner = max(len(labels), len(title) + 2, *(len(line) for line in lines))
    width = inner + 4
    top = centred(f" {title} ", width, "─") if title else "─" * width
    rows = ["┌" + top + "┐", "│" + " " * width + "│"]
    rows += ["│  " + line.ljust(width - 2) + "│" for line in lines]
    rows += ["│" + " " * width + "│", "│" + centred(labels, width) + "│", "│" + " " * width + "│"]
    return rows + ["└" + "─" * width + "┘"]


def with_box(rows, box):
    """The 25 screen rows with this box over them, centred."""
    screen = pad(rows)
    top = (25 - len(box)) // 2
    left = (80 - len(box[0])) // 2
    for i, line in enumerate(box):
        row = screen[top + i]
        screen[top + i] = row[:left] + line + row[left + len(line):]
    return screen


def print_area(transcript):
    """Rows 1 to 24 after writing these lines from the top: the print area
    scrolls, so only the last 24 stay."""
    return transcript[-24:]
