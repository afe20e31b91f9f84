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


def print_area(transcript):
    """Rows 1 to 24 after writing these lines from the top: the print area
    scrolls, so only the last 24 stay."""
    return transcript[-24:]
