# SPDX-License-Identifier: MIT
"""Storms of keys: thousands of key presses through XTEST at the full speed
of the X server, as a cat on the keyboard or a stuck program would send them,
and the means to find out afterwards what they left in an answer."""

import random
import time

from calendar_window import POLL_SECONDS, WAIT_SECONDS

# Every key of a US keyboard but those that end an answer or the run (Return,
# KP_Enter, Pause, and F4 with Alt). Modifiers are pressed and released alone,
# never held over another key, so no key of a storm has Ctrl, Alt or Shift:
# a control code, an Alt key or a stop that comes out of one was made up.
STORM_KEYS = (
    list("abcdefghijklmnopqrstuvwxyz0123456789")
    + ["space", "minus", "equal", "bracketleft", "bracketright", "backslash", "semicolon",
       "apostrophe", "grave", "comma", "period", "slash", "Tab", "BackSpace", "Escape",
       "Left", "Right", "Up", "Down", "Home", "End", "Insert", "Delete", "Prior", "Next",
       "F1", "F2", "F3", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
       "Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Super_L", "Menu",
       "Caps_Lock", "Num_Lock", "KP_0", "KP_1", "KP_2", "KP_3", "KP_4", "KP_5", "KP_6",
       "KP_7", "KP_8", "KP_9", "KP_Decimal", "KP_Add", "KP_Subtract", "KP_Multiply",
       "KP_Divide"]
    # Modifiers again, so that the same modifier often comes back within a
    # few keys, as it does when a real storm repeats itself.
    + ["Control_L", "Control_R", "Alt_L", "Shift_L"] * 4)

# The screen has stopped changing when it stayed the same this long.
SETTLED_SECONDS = 0.6


def storm(count, seed):
    """`count` keys drawn from STORM_KEYS; the same for the same seed. Caps
    Lock and Num Lock come an even number of times, so they end as they
    were: answers typed after the storm come out as typed."""
    draw = random.Random(seed)
    keys = [draw.choice(STORM_KEYS) for _ in range(count)]
    for lock in ("Caps_Lock", "Num_Lock"):
        if keys.count(lock) % 2 == 1:
            keys[keys.index(lock)] = "a"
    return keys


def wait_until_settled(program):
    """The screen once the program has worked off what it was sent: the same
    text over SETTLED_SECONDS and several captures, with the cursor seen."""
    deadline = time.monotonic() + WAIT_SECONDS
    lines, since, cursor = None, time.monotonic(), None
    while time.monotonic() < deadline:
        screen = program.capture()
        if screen.lines != lines:
            lines, since, cursor = screen.lines, time.monotonic(), None
        cursor = screen.cursor or cursor
        if cursor is not None and time.monotonic() - since >= SETTLED_SECONDS:
            return lines, cursor
        time.sleep(POLL_SECONDS)
    raise AssertionError("the screen did not settle")


def typed_length(question, lines, cursor):
    """How many characters stand in the answer to `question`, asked on row 1,
    when the screen shows `lines` with the cursor at `cursor`; None when the
    screen is not that question with its answer being typed."""
    row, column = cursor
    if not lines[0].startswith(question) or any(line.strip() for line in lines[row:]):
        return None
    return (row - 1) * 80 + column - 1 - len(question)
