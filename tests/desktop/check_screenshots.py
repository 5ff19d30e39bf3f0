#!/usr/bin/env python3
"""Checks the screenshots of a headless run of the game from its launch (scripts/run.sh).

usage: check_screenshots.py SHOTDIR ASSETS

The first of the timed screenshots (shot_*.png) is the loading picture: it matches
ASSETS/graphics/loading.pvr pixel for pixel (within a small tolerance). The last one shows the
game: a different picture over most of the screen, in colour (many colours, and saturated ones
among them). The run played (--play): the play field and the first level change were shot
(play_1.png, play_2.png, level_change.png), each a picture in colour.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_run import png_pixels  # noqa: E402


def pvr_pixels(path):
    """Decodes an uncompressed 8-bit RGBA or RGB PVR (version 3) file, rows from the top."""
    with open(path, "rb") as f:
        data = f.read()
    version, _flags, fmt_lo, fmt_hi = struct.unpack("<IIII", data[:16])
    height, width = struct.unpack("<II", data[24:32])
    meta = struct.unpack("<I", data[48:52])[0]
    if version != 0x03525650:
        sys.exit("%s is not a PVR version 3 file" % path)
    order = struct.pack("<I", fmt_lo).rstrip(b"\0")
    bits = struct.pack("<I", fmt_hi)[:len(order)]
    if order not in (b"rgba", b"rgb") or any(b != 8 for b in bits):
        sys.exit("%s: pixel format %r/%r is not one this check reads" % (path, order, bits))
    channels = len(order)
    start = 52 + meta
    stride = width * channels
    rows = [data[start + y * stride:start + (y + 1) * stride] for y in range(height)]
    return width, height, channels, rows


def samples(width, height, step):
    return [(x, y) for y in range(step // 2, height, step) for x in range(step // 2, width, step)]


def main():
    shotdir, assets = sys.argv[1:3]
    shots = sorted(f for f in os.listdir(shotdir) if f.startswith("shot_") and f.endswith(".png"))
    if len(shots) < 2:
        sys.exit("expected the loading picture and the menu, found %d screenshot(s)" % len(shots))
    first = png_pixels(os.path.join(shotdir, shots[0]))
    last = png_pixels(os.path.join(shotdir, shots[-1]))
    width, height, ch, rows = first
    pw, ph, pch, prow = pvr_pixels(os.path.join(assets, "graphics", "loading.pvr"))
    if (pw, ph) != (width, height):
        sys.exit("the loading picture is %dx%d, the screenshots %dx%d" % (pw, ph, width, height))

    # The loading picture, as stored.
    points = samples(width, height, 8)
    off = 0
    for x, y in points:
        a = rows[y][x * ch:x * ch + 3]
        b = prow[y][x * pch:x * pch + 3]
        if sum(abs(a[i] - b[i]) for i in range(3)) > 24:
            off += 1
    print("%s: %d of %d samples differ from loading.pvr" % (shots[0], off, len(points)))
    if off > len(points) // 100:
        sys.exit("the first screenshot is not the loading picture")

    # The menu: another picture, in colour.
    lw, lh, lch, lrows = last
    if (lw, lh) != (width, height):
        sys.exit("screenshots of different sizes")
    changed, colours, saturated = 0, set(), 0
    for x, y in points:
        p = lrows[y][x * lch:x * lch + 3]
        q = rows[y][x * ch:x * ch + 3]
        if sum(abs(p[i] - q[i]) for i in range(3)) > 48:
            changed += 1
        colours.add(bytes(p))
        if max(p) - min(p) >= 48:
            saturated += 1
    print("%s: %d%% of samples differ from the loading picture, %d colours, %d%% saturated"
          % (shots[-1], 100 * changed // len(points), len(colours),
             100 * saturated // len(points)))
    if changed < len(points) // 4:
        sys.exit("the last screenshot still looks like the loading picture")
    if len(colours) < 64 or saturated < len(points) // 20:
        sys.exit("the last screenshot is not a picture in colour")
    for name in ("play_1.png", "play_2.png", "level_change.png"):
        path = os.path.join(shotdir, name)
        if not os.path.exists(path):
            sys.exit("the run did not play: no %s" % name)
        pw_, ph_, pch_, prows = png_pixels(path)
        shades = {bytes(prows[y][x * pch_:x * pch_ + 3]) for x, y in samples(pw_, ph_, 8)}
        print("%s: %d colours" % (name, len(shades)))
        if len(shades) < 64:
            sys.exit("%s is not a picture in colour" % name)
    print("ok: the loading picture, then the game, and the play and level-change shots "
          "(%d timed screenshots)" % len(shots))


if __name__ == "__main__":
    main()
