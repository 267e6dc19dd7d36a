#!/usr/bin/env python3
"""Draws the browser build's home-screen icons (a copper gear on slate, full bleed so that a phone
may crop it to its own shape) into src/platform/web/shell/icon-<size>.png."""
import math
import pathlib
import struct
import zlib

SLATE = (29, 42, 58)
COPPER = (200, 117, 51)
LIGHT = (240, 190, 120)


def pixel(x, y, size):
    # Coordinates from the centre, in units of half the icon.
    u = (x + 0.5) / size * 2 - 1
    v = (y + 0.5) / size * 2 - 1
    r = math.hypot(u, v)
    angle = math.atan2(v, u)
    teeth = 0.50 + (0.08 if math.cos(angle * 10) > 0.2 else 0.0)
    if r < 0.16:
        return SLATE
    if r < 0.24:
        return LIGHT
    if r < teeth:
        return COPPER
    return SLATE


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
