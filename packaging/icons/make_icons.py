#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon, a small wall calendar: a page with a red band
and two rings on top and a grid of days with one day marked. Writes
perpetual-calendar.svg and perpetual-calendar-N.png for the hicolor sizes
beside this script (or into the folder given). The standard library only:
each pixel's share of each shape is measured on a grid of samples.

Run it again after changing a shape, and commit what it writes."""

import pathlib
import struct
import sys
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SAMPLES = 4  # per pixel side

# Shapes on a 256 x 256 canvas, painted in order: (left, top, right, bottom,
# corner radius, colour).
OUTLINE = (0x37, 0x47, 0x4F)
PAGE = (0xFA, 0xFA, 0xFA)
BAND = (0xC6, 0x28, 0x28)
DAY = (0x90, 0xA4, 0xAE)


def shapes():
    drawn = [
        (16, 36, 240, 240, 28, OUTLINE),  # the page's edge
        (26, 46, 230, 230, 20, PAGE),
        (26, 46, 230, 104, 20, BAND),
        (26, 80, 230, 104, 0, BAND),  # square lower corners for the band
    ]
    for ring_left in (64, 168):
        drawn.append((ring_left, 14, ring_left + 24, 70, 12, OUTLINE))
    columns, rows = 5, 3
    for row in range(rows):
        for column in range(columns):
            left = 46 + column * 34
            top = 124 + row * 34
            marked = (row, column) == (1, 3)
            drawn.append((left, top, left + 26, top + 26, 4, BAND if marked else DAY))
    return drawn


def inside(x, y, shape):
    left, top, right, bottom, radius, _ = shape
    if not (left <= x < right and top <= y < bottom):
        return False
    # Distance into the nearest corner's square, if in one.
    dx = max(left + radius - x, x - (right - radius), 0)
    dy = max(top + radius - y, y - (bottom - radius), 0)
    return dx * dx + dy * dy <= radius * radius


def render(size):
    """Premultiplied RGBA floats, row by row."""
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    scale = 256 / size
    step = 1 / SAMPLES
    for shape in shapes():
        left, top, right, bottom, _, colour = shape
        for py in range(max(0, int(top / scale)), min(size, int(bottom / scale) + 1)):
            for px in range(max(0, int(left / scale)), min(size, int(right / scale) + 1)):
                hits = sum(inside((px + (i + 0.5) * step) * scale, (py + (j + 0.5) * step) * scale, shape)
                           for j in range(SAMPLES) for i in range(SAMPLES))
                if hits == 0:
                    continue
                cover = hits / (SAMPLES * SAMPLES)
                pixel = pixels[py * size + px]
                for channel in range(3):
                    pixel[channel] = colour[channel] / 255 * cover + pixel[channel] * (1 - cover)
                pixel[3] = cover + pixel[3] * (1 - cover)
    return pixels


def png(size, pixels):
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for r, g, b, a in pixels[y * size:(y + 1) * size]:
            straight = (0, 0, 0) if a == 0 else (r / a, g / a, b / a)
            rows.extend(round(min(1.0, value) * 255) for value in (*straight, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    # Every setting of the compression is spelled out: the package's test draws
    # the icons again and compares them byte for byte with the committed ones.
    deflate = zlib.compressobj(level=9, method=zlib.DEFLATED, wbits=15, memLevel=4, strategy=zlib.Z_DEFAULT_STRATEGY)
    image = deflate.compress(bytes(rows)) + deflate.flush()
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", image) + chunk(b"IEND", b"")


def svg():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for left, top, right, bottom, radius, colour in shapes():
        fill = "#{:02x}{:02x}{:02x}".format(*colour)
        lines.append(f'  <rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" '
                     f'rx="{radius}" fill="{fill}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent
    (folder / "perpetual-calendar.svg").write_text(svg())
    for size in SIZES:
        (folder / f"perpetual-calendar-{size}.png").write_bytes(png(size, render(size)))


if __name__ == "__main__":
    main()
