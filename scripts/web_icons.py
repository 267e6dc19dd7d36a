#!/usr/bin/env python3
"""Draws the browser build's home-screen icons (the splash's mountain in its amber ring, on slate, full
bleed so that a phone may crop it to its own shape) into src/platform/web/shell/icon-<size>.png."""
import math
import pathlib
import struct
import zlib

SLATE = (28, 31, 40)
NAVY = (47, 51, 72)
AMBER = (242, 178, 64)
SUN = (255, 226, 150)


def inside_triangle(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def pixel(x, y, size):
    # Coordinates from the centre, in units of half the icon, y down.
    u = (x + 0.5) / size * 2 - 1
    v = (y + 0.5) / size * 2 - 1
    r = math.hypot(u, v)
    if r > 0.62:
        return SLATE
    if r > 0.52:
        return AMBER
    if math.hypot(u - 0.12, v + 0.22) < 0.06:
        return SUN
    if inside_triangle(u, v, (-0.30, 0.20), (-0.12, -0.12), (0.02, 0.20)) or \
            inside_triangle(u, v, (-0.06, 0.20), (0.12, -0.18), (0.30, 0.20)):
        return AMBER
    return NAVY


def write_png(path, size):
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in pixel(x, y, size)) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


if __name__ == "__main__":
    shell = pathlib.Path(__file__).resolve().parent.parent / "src/platform/web/shell"
    for size in (192, 512):
        write_png(shell / f"icon-{size}.png", size)
