#!/usr/bin/env python3
"""Runs the game executable and checks the screenshots it writes.

usage: check_run.py GAME ASSETS OUTDIR (window|headless)

window: under a virtual X display (xvfb-run), a real window for two seconds.
headless: no display at all.
Each run must exit 0 and write at least one PNG that is not a single flat colour.
"""
import os
import shutil
import struct
import subprocess
import sys
import zlib


def png_pixels(path):
    """Decodes an 8-bit RGB or RGBA PNG; returns (width, height, channels, rows)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("unexpected PNG format")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        filt = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    game, assets, outdir, mode = sys.argv[1:5]
    shutil.rmtree(outdir, ignore_errors=True)
    os.makedirs(outdir)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    cmd = [game, "--assets", assets, "--seconds", "2", "--screenshots", outdir]
    if mode == "window":
        env.pop("SDL_VIDEODRIVER", None)
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x1280x24"] + cmd
    else:
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        cmd.append("--headless")
    run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         timeout=120, text=True)
    print(run.stdout)
    if run.returncode != 0:
        sys.exit("the game exited with %d" % run.returncode)
    if mode == "window" and "window closed" not in run.stdout:
        sys.exit("no window was opened")
    shots = sorted(f for f in os.listdir(outdir) if f.endswith(".png"))
    if not shots:
        sys.exit("no screenshot written")
    width, height, channels, rows = png_pixels(os.path.join(outdir, shots[-1]))
    colours = {rows[y][x * channels:x * channels + 3]
               for y in range(0, height, 16) for x in range(0, width, 16)}
    if len(colours) < 8:
        sys.exit("the screenshot is nearly flat (%d colours)" % len(colours))
    print("ok: %d screenshot(s), %dx%d, %d sampled colours" % (len(shots), width, height,
                                                               len(colours)))


if __name__ == "__main__":
    main()
