# SPDX-License-Identifier: MIT
"""Writes the window program's icon (a Windows .ico file) from the icons
that packaging/icons/make_icons.py draws, each size as the PNG image it is:
Windows and wine read PNG images inside icon files.

    python3 make_icon.py OUTPUT.ico PNG...
"""

import struct
import sys


def png_size(data):
    """(width, height) from a PNG file's header chunk."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG file")
    return struct.unpack(">II", data[16:24])


def icon_file(images):
    """The .ico bytes of these PNG files' bytes, smallest first."""
    images = sorted(images, key=png_size)
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for data in images:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("an icon is at most 256x256")
        # 256 is written as 0.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(images)


def main():
    output, *pngs = sys.argv[1:]
    images = []
    for path in pngs:
        with open(path, "rb") as png:
            images.append(png.read())
    with open(output, "wb") as ico:
        ico.write(icon_file(images))


if __name__ == "__main__":
    main()
