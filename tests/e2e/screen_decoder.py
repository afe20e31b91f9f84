# SPDX-License-Identifier: MIT
"""Reads the calendar's text screen back out of a window capture.

The capture is an xwd dump at depth 24 (or 32), which is pixel-exact. Each 8x16 cell
must consist of the two colours light grey and black only; its pixels form a
bitmap that is looked up in the program's own compiled-in font table. A cell
whose two bottom lines are lit and whose other lines match a glyph is the
blinking cursor over that glyph. Read inverted, light grey on black counts
the other way round: that is how a highlighted cell (a focused button of the
report box) decodes.

A window of any other size must show the screen where the program places
it, with black around it: at a whole scale, every glyph pixel a block of
scale x scale pixels of one colour; filled between whole scales (as large
as the window holds with the screen's 8:5 shape), every pixel a grey from
black to light grey, each screen pixel read at the window pixel under its
centre. Such a capture is checked for that and brought down to 640x400
before it is decoded.
"""

import re
import struct
import sys
from array import array

COLUMNS, ROWS = 80, 25
CELL_WIDTH, CELL_HEIGHT = 8, 16
LIGHT_GREY, BLACK = 0xAAAAAA, 0x000000
CURSOR_LINES = 2  # the underline covers the cell's two bottom lines
UNKNOWN = "\ufffd"  # a cell that matches no glyph

_GLYPH_LINE = re.compile(
    r"\{((?:0x[0-9a-f]{2}, ){15}0x[0-9a-f]{2})\},\s*//\s*(\d+) U\+([0-9A-F]{4,6})")


def _preference(code):
    """Several codes share a glyph (0, 32 and 255 are all blank): the printable
    ASCII code wins, then the rest in code order."""
    return (0 if 32 <= code < 127 else 1, code)


class Font:
    """The glyph table of screen/font_8x16.cpp and the character of each code."""

    def __init__(self, source_path):
        with open(source_path, encoding="utf-8") as source:
            found = _GLYPH_LINE.findall(source.read())
        if len(found) != 256:
            raise ValueError(f"{source_path}: {len(found)} glyphs, expected 256")
        self.characters = {}
        self.by_bitmap = {}
        self.by_top_lines = {}
        for hex_bytes, code_text, codepoint in sorted(found, key=lambda f: _preference(int(f[1]))):
            code = int(code_text)
            bitmap = bytes(int(b, 16) for b in hex_bytes.split(", "))
            self.characters[code] = " " if code == 0 else chr(int(codepoint, 16))
            self.by_bitmap.setdefault(bitmap, code)
            self.by_top_lines.setdefault(bitmap[:CELL_HEIGHT - CURSOR_LINES], code)


class Screen:
    """Lines of characters (25 of 80 for the calendar's window), and where the
    cursor was seen (row, column from 1), or None. Cells marked covered read
    as None in `cells`."""

    def __init__(self, cells, cursor):
        self.cells = cells
        self.cursor = cursor
        self.scale = 1
        self.placed = (0, 0, COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT)

    @property
    def lines(self):
        return ["".join(UNKNOWN if c is None else c for c in row) for row in self.cells]

    def text(self):
        return "\n".join(self.lines)


def read_xwd(data):
    """(width, height, pixels as 0xRRGGBB in rows) of an xwd dump. xwd writes
    32 bits per pixel, or 24 when other windows with their own colormaps
    overlap the one captured."""
    header = struct.unpack(">25I", data[:100])
    (header_size, _, _, depth, width, height, _, byte_order, _, _, _, bits_per_pixel,
     bytes_per_line, _, red_mask, green_mask, blue_mask, _, _, colour_count) = header[:20]
    # A 32-bit window (with alpha) has the colours of a 24-bit one.
    if depth not in (24, 32) or bits_per_pixel not in (24, 32) or (red_mask, green_mask, blue_mask) != (0xFF0000, 0xFF00, 0xFF):
        raise ValueError(f"capture is depth {depth}, {bits_per_pixel} bits per pixel: need 24-bit TrueColor")
    start = header_size + colour_count * 12
    image = data[start:start + bytes_per_line * height]
    order = "little" if byte_order == 0 else "big"
    if bits_per_pixel == 24:
        return width, height, [
            array("I", [int.from_bytes(image[y * bytes_per_line + 3 * x:y * bytes_per_line + 3 * x + 3], order)
                        for x in range(width)]) for y in range(height)]
    # The fourth byte of each pixel is padding, which need not be 0.
    image = bytearray(image)
    padding = 0 if order == "big" else 3
    image[padding::4] = bytes(len(image) // 4)
    pixels = array("I")
    pixels.frombytes(image)
    if order != sys.byteorder:
        pixels.byteswap()
    stride = bytes_per_line // 4
    return width, height, [pixels[y * stride:y * stride + width] for y in range(height)]


class NotPlaced(ValueError):
    """The capture does not show the screen as the program places it."""


def screen_area(width, height, fills=True):
    """(scale, left, top, width, height) of the screen in a window of this
    size, as the program places it (desktop/screen_placement.h): scale 0 when
    it is filled between whole scales, None when the window is smaller than
    640x400 and the screen is shown shrunk. Without `fills`, at the largest
    whole scale that fits, as the page places its canvas."""
    screen_width, screen_height = COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT
    scale = min(width // screen_width, height // screen_height)
    if scale <= 0:
        return None, 0, 0, 0, 0
    if not fills:
        return (scale, (width - screen_width * scale) // 2, (height - screen_height * scale) // 2,
                screen_width * scale, screen_height * scale)
    # The screen's 8:5 shape as large as it fits, the other side rounded to
    # the nearest pixel, halves up.
    if width * screen_height <= height * screen_width:
        filled = width, min(height, (2 * width * screen_height + screen_width) // (2 * screen_width))
    else:
        filled = min(width, (2 * height * screen_width + screen_height) // (2 * screen_height)), height
    if filled[0] != screen_width * scale:
        return 0, (width - filled[0]) // 2, (height - filled[1]) // 2, *filled
    return (scale, (width - screen_width * scale) // 2, (height - screen_height * scale) // 2,
            screen_width * scale, screen_height * scale)


def placement(width, height):
    """(scale, left, top) of the screen in a window of this size at a whole
    scale; scale 0 when it is not at one (filled or shrunk)."""
    scale, left, top, _, _ = screen_area(width, height)
    return (scale, left, top) if scale else (0, 0, 0)


def decode(xwd_data, font, covered=frozenset()):
    """Decodes a capture of the calendar's window, of any size from 640x400
    up; `covered` holds (row, column) cells that another window lies over,
    which are not read. The Screen's `scale` says at which whole scale it
    was found (0: filled between them), and its `placed` where it stood
    (left, top, width, height)."""
    return decode_rows(*read_xwd(xwd_data), font, covered, fills=True)


def decode_rows(width, height, rows, font, covered=frozenset(), fills=False):
    """decode for a capture already read into rows of 0xRRGGBB pixels; with
    `fills`, of the window, which fills the room between whole scales, else
    of a face that shows the screen at whole scales only (the page)."""
    scale, left, top, screen_width, screen_height = screen_area(width, height, fills)
    if scale is None:
        raise NotPlaced(f"window is {width}x{height}, smaller than 640x400")
    for y in range(height):
        row = rows[y]
        inside = top <= y < top + screen_height
        margins = (row[:left], row[left + screen_width:]) if inside else (row,)
        if any(part.count(0) != len(part) for part in margins):
            raise NotPlaced(f"row {y} of the window is not black around the screen")
    rows = [row[left:left + screen_width] for row in rows[top:top + screen_height]]
    if scale == 0:
        screen = _decode_pixels(COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT, _centres(rows, screen_width, screen_height),
                                font, covered, inverted=False)
        screen.scale = 0
        screen.placed = (left, top, screen_width, screen_height)
        return screen
    for row, column in covered:
        for y in range((row - 1) * CELL_HEIGHT * scale, row * CELL_HEIGHT * scale):
            first = (column - 1) * CELL_WIDTH * scale
            rows[y][first:first + CELL_WIDTH * scale] = array("I", bytes(4 * CELL_WIDTH * scale))
    screen = _decode_pixels(COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT, _blocks(rows, scale), font, covered,
                            inverted=False)
    screen.scale = scale
    screen.placed = (left, top, screen_width, screen_height)
    return screen


def _centres(rows, width, height):
    """The 640x400 screen read from one filled between whole scales: each of
    its pixels is the window pixel under its centre, light grey where that is
    at least half as bright, once every pixel is found to be a grey no
    brighter than light grey (light grey on black, mixed where two screen
    pixels share a window pixel). From a scale of 1.5 up the pixel under a
    centre is more than half that screen pixel's own, and the reading is
    sure; nearer to 1 it need not be."""
    screen_width, screen_height = COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT
    for y, row in enumerate(rows):
        for pixel in set(row):
            pixel &= 0xFFFFFF
            grey = pixel & 0xFF
            if pixel != grey * 0x010101 or grey > LIGHT_GREY & 0xFF:
                raise NotPlaced(f"row {y} of the screen holds {pixel:06x}: not light grey on black")
    across = [(2 * x + 1) * width // (2 * screen_width) for x in range(screen_width)]
    small = []
    for y in range(screen_height):
        row = rows[(2 * y + 1) * height // (2 * screen_height)]
        small.append(array("I", [LIGHT_GREY if 2 * (row[x] & 0xFF) >= LIGHT_GREY & 0xFF else BLACK for x in across]))
    return small


def decode_cells(xwd_data, font, covered=frozenset(), inverted=False, scale=1):
    """Decodes a capture of any window that is a whole number of cells wide
    and high at this scale. `inverted` reads black glyphs on light grey
    instead."""
    return decode_cell_rows(*read_xwd(xwd_data), font, covered, inverted, scale)


def decode_cell_rows(width, height, rows, font, covered=frozenset(), inverted=False, scale=1):
    """decode_cells for a capture already read into rows of 0xRRGGBB pixels."""
    if width % (CELL_WIDTH * scale) or height % (CELL_HEIGHT * scale):
        raise NotPlaced(f"window is {width}x{height}, not a whole number of cells at scale {scale}")
    return _decode_pixels(width // scale, height // scale, _blocks(rows, scale), font, covered, inverted)


def _blocks(rows, scale):
    """The rows brought down by `scale` in each direction, once every block
    of scale x scale pixels is found to be of one colour."""
    if scale == 1:
        return rows
    small = []
    for y in range(0, len(rows), scale):
        first = rows[y]
        if any(rows[y + k] != first for k in range(1, scale)):
            raise NotPlaced(f"rows {y} to {y + scale - 1} of the screen differ: not {scale}x{scale} blocks")
        sample = first[0::scale]
        if any(first[k::scale] != sample for k in range(1, scale)):
            raise NotPlaced(f"row {y} of the screen is not made of {scale}-pixel runs")
        small.append(sample)
    return small


def _decode_pixels(width, height, rows, font, covered, inverted):
    lit = BLACK if inverted else LIGHT_GREY
    cells = []
    cursor = None
    for row in range(height // CELL_HEIGHT):
        line = []
        for column in range(width // CELL_WIDTH):
            if (row + 1, column + 1) in covered:
                line.append(None)
                continue
            bitmap = bytearray()
            two_colours = True
            for y in range(row * CELL_HEIGHT, (row + 1) * CELL_HEIGHT):
                pixels = rows[y][column * CELL_WIDTH:(column + 1) * CELL_WIDTH]
                bits = 0
                for pixel in pixels:
                    pixel &= 0xFFFFFF
                    bits = (bits << 1) | (pixel == lit)
                    two_colours = two_colours and pixel in (LIGHT_GREY, BLACK)
                bitmap.append(bits)
            bitmap = bytes(bitmap)
            code = font.by_bitmap.get(bitmap) if two_colours else None
            if code is None and two_colours and bitmap[-CURSOR_LINES:] == b"\xff" * CURSOR_LINES:
                code = font.by_top_lines.get(bitmap[:-CURSOR_LINES])
                if code is not None:
                    cursor = (row + 1, column + 1)
            line.append(UNKNOWN if code is None else font.characters[code])
        cells.append(line)
    return Screen(cells, cursor)
