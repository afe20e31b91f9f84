# SPDX-License-Identifier: MIT
"""Writes the Windows icon, perpetual-calendar.ico, from the program's
pictures in packaging/icons (drawn by make_icons.py): one .ico that holds
each size as the PNG it is, as Windows reads icons since Vista, so that
Explorer, the Start menu and the installer pick the size they show.

    python3 make_icon.py ICONS_FOLDER OUTPUT.ico
"""

import pathlib
import struct
import sys

SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon_file(pictures):
    """An .ico of (size, PNG bytes) pairs: the header, one directory entry a
    picture (a width or height of 256 is written as 0), then the pictures."""
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, data in pictures:
        side = 0 if size == 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(data for _, data in pictures)


def main():
    folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    pictures = [(size, (folder / f"perpetual-calendar-{size}.png").read_bytes()) for size in SIZES]
    output.write_bytes(icon_file(pictures))


if __name__ == "__main__":
    main()
