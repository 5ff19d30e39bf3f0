#!/usr/bin/env python3
"""Runs the game executable and checks the screenshots it writes and what it says.

usage: check_run.py GAME ASSETS OUTDIR MODE [ARGS...]
  window                 under a virtual X display (xvfb-run), a real window for two seconds
  headless               no display at all
  effect NAME            two headless runs, one with --fx NAME
  missing-effect NAME    a headless run with --fx NAME for a file that is not there
  missing-assets         a headless run with --assets pointing at no folder
  no-sound               a headless run whose sound library finds no sound card
  play                   a headless run with --play long enough for the first level change
  broken FILE HOW [OPT]  a headless run on a copy of the assets where FILE (relative to the
                         asset folder) is missing, garbage or truncated (HOW); OPT is passed on
                         to the game (e.g. --demo)

window and headless: the run exits 0 and writes at least one PNG that is not a single flat
colour. effect: the loading picture is the same in both runs, and the last screenshot (the
menu) differs around the centre of the screen only, with bright pixels there.
missing-effect, broken: the run plays on (it writes its screenshots) and exits 1, and exactly
one line on stderr names the file and says why it cannot be loaded. missing-assets: the run
exits 1 at once with one line on stderr naming the folder. no-sound: the run exits 0 and
says in one line on stderr, and only one, that it is silent. play: the run taps PLAY, plays
level 1 and reaches a level change, and writes the play and level-change screenshots, the
play field showing the ship at its bottom.

Every run gets a HOME and a data folder of its own under OUTDIR, so the user's own saved
data is never read or written, and runs with leak detection on (for the sanitizer build).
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


def scratch_env(outdir):
    """The environment of one game run: its own HOME and data folder under outdir."""
    home = os.path.join(outdir, "home")
    data = os.path.join(home, ".local", "share")
    os.makedirs(data, exist_ok=True)
    suppressions = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "lsan.supp")
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy",
               # A leak ends the run with its own code, never taken for the exit code
               # the check expects.
               ASAN_OPTIONS="detect_leaks=1:exitcode=86",
               LSAN_OPTIONS="suppressions=" + suppressions)
    return env


def run_game(game, assets, outdir, mode, extra=(), expect_rc=0, env_extra=None, timeout=120):
    """Runs the game for two seconds (unless `extra` says otherwise); returns (stdout,
    stderr, sorted screenshot names)."""
    shutil.rmtree(outdir, ignore_errors=True)
    shots_dir = os.path.join(outdir, "shots")
    os.makedirs(shots_dir)
    env = scratch_env(outdir)
    env.update(env_extra or {})
    # One seed for every run, so two runs draw the same star field.
    cmd = [game, "--assets", assets, "--seconds", "2", "--screenshots", shots_dir,
           "--seed", "1"] + list(extra)
    if mode == "window":
        env.pop("SDL_VIDEODRIVER", None)
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x1280x24"] + cmd
    else:
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        cmd.append("--headless")
    run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         timeout=timeout, text=True)
    print(run.stdout)
    print(run.stderr, file=sys.stderr)
    if run.returncode != expect_rc:
        sys.exit("the game exited with %d, not %d" % (run.returncode, expect_rc))
    if mode == "window" and "window closed" not in run.stdout:
        sys.exit("no window was opened")
    shots = sorted(f for f in os.listdir(shots_dir) if f.endswith(".png"))
    if not shots and expect_rc == 0:
        sys.exit("no screenshot written")
    return run.stdout, run.stderr, [os.path.join("shots", f) for f in shots]


def compare(path_a, path_b, step=2):
    """Pixels (every step-th in x and y) whose RGB differ by more than 60 in sum between two
    screenshots of one size: a list of (x, y) with y downwards, and the pixels of the first."""
    width, height, ca, rows_a = png_pixels(path_a)
    wb, hb, cb, rows_b = png_pixels(path_b)
    if (width, height) != (wb, hb):
        sys.exit("screenshots of different sizes: %s, %s" % (path_a, path_b))
    changed = []
    for y in range(0, height, step):
        ra, rb = rows_a[y], rows_b[y]
        for x in range(0, width, step):
            pa, pb = ra[x * ca:x * ca + 3], rb[x * cb:x * cb + 3]
            if sum(abs(pa[i] - pb[i]) for i in range(3)) > 60:
                changed.append((x, y))
    return width, height, ca, rows_a, changed


def check_effect(game, assets, outdir, name):
    _, _, plain = run_game(game, assets, os.path.join(outdir, "plain"), "headless")
    out, _, shots = run_game(game, assets, os.path.join(outdir, "fx"), "headless",
                             ["--fx", name])
    if "fx: playing %s over the menu" % name not in out:
        sys.exit("the effect was not started over the menu")
    if shots != plain or len(shots) < 2:
        sys.exit("the two runs wrote different screenshots: %s, %s" % (shots, plain))

    # The loading picture comes before the menu: no effect on it.
    _, _, _, _, changed = compare(os.path.join(outdir, "fx", shots[0]),
                                  os.path.join(outdir, "plain", shots[0]))
    if changed:
        sys.exit("the loading picture changed in %d places" % len(changed))

    # The last one shows the menu with the effect over it. The runs are the same frame for
    # frame otherwise, so every change is the effect's.
    width, height, channels, rows, changed = compare(os.path.join(outdir, "fx", shots[-1]),
                                                     os.path.join(outdir, "plain", shots[-1]))
    cx, cy = width / 2.0, height / 2.0
    near = [(x, y) for x, y in changed if (x - cx) ** 2 + (y - cy) ** 2 < 250 ** 2]
    print("effect: %d changed samples, %d of them within 250 px of the centre"
          % (len(changed), len(near)))
    if len(near) < 500:  # a burst of a few hundred points across covers thousands
        sys.exit("the effect does not show around the centre")
    if len(near) < 0.95 * len(changed):
        sys.exit("the effect shows away from the centre")
    mx = sum(x for x, _ in changed) / len(changed)
    my = sum(y for _, y in changed) / len(changed)
    if abs(mx - cx) > 60 or abs(my - cy) > 60:
        sys.exit("the effect is centred at (%.0f, %.0f), not at the screen centre" % (mx, my))
    # An explosion: hot pixels (red and green high) where it changed the picture.
    hot = sum(1 for x, y in near
              if rows[y][x * channels] > 200 and rows[y][x * channels + 1] > 120)
    print("effect: %d hot samples, centred at (%.0f, %.0f)" % (hot, mx, my))
    if hot < 50:
        sys.exit("the effect shows no bright pixels")


def one_problem_line(err, name):
    """The run's stderr is one line, "<file>: <reason>", and it names the file."""
    lines = err.strip().splitlines()
    if len(lines) != 1 or name not in lines[0].split(": ")[0]:
        sys.exit("expected one line on stderr naming %s, got %r" % (name, lines))
    print("reported: %s" % lines[0])


def check_missing_effect(game, assets, outdir, name):
    out, err, shots = run_game(game, assets, outdir, "headless", ["--fx", name], expect_rc=1)
    one_problem_line(err, name)
    if "over the menu" in out:
        sys.exit("a missing effect was reported as playing")
    if len(shots) < 2:
        sys.exit("the run did not go on to the menu without the effect")


def check_missing_assets(game, outdir):
    nowhere = os.path.join(outdir, "no-such-folder")
    _, err, shots = run_game(game, nowhere, outdir, "headless", expect_rc=1)
    lines = err.strip().splitlines()
    if len(lines) != 1 or nowhere not in lines[0]:
        sys.exit("expected one line naming %s, got %r" % (nowhere, lines))
    if shots:
        sys.exit("a run without assets wrote screenshots")
    print("reported: %s" % lines[0])


def check_no_sound(game, assets, outdir):
    # ALSA with a card that is not there fails as it does on a machine without any.
    _, err, _ = run_game(game, assets, outdir, "headless",
                         env_extra={"SDL_AUDIODRIVER": "alsa", "ALSA_CARD": "no-such-card"})
    lines = err.strip().splitlines()
    if len(lines) != 1 or "silent" not in lines[0]:
        sys.exit("expected one line saying that the run is silent, got %r" % lines)
    print("reported: %s" % lines[0])


def copy_assets_without(assets, dest, broken, how):
    """A tree of links to the asset files, with `broken` missing, garbage or truncated."""
    assets = os.path.abspath(assets)
    for root, _, files in os.walk(assets):
        rel = os.path.relpath(root, assets)
        os.makedirs(os.path.join(dest, rel), exist_ok=True)
        for f in files:
            os.symlink(os.path.join(root, f), os.path.join(dest, rel, f))
    target = os.path.join(dest, broken)
    with open(target, "rb") as f:
        original = f.read()
    os.unlink(target)
    if how == "garbage":
        # The same length of bytes that mean nothing, from a fixed seed.
        state, noise = 12345, bytearray()
        for _ in range(len(original)):
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            noise.append(state >> 16 & 255)
        with open(target, "wb") as f:
            f.write(bytes(noise))
    elif how == "truncated":
        with open(target, "wb") as f:
            f.write(original[:max(1, len(original) // 3)])
    elif how != "missing":
        sys.exit("unknown damage: %s" % how)


def check_broken(game, assets, outdir, broken, how, extra):
    shutil.rmtree(outdir, ignore_errors=True)
    copy = os.path.join(outdir + "-assets")
    shutil.rmtree(copy, ignore_errors=True)
    copy_assets_without(assets, copy, broken, how)
    _, err, shots = run_game(game, copy, outdir, "headless", extra, expect_rc=1)
    one_problem_line(err, os.path.basename(broken))
    if not shots:
        sys.exit("the run did not go on without %s" % broken)
    shutil.rmtree(copy, ignore_errors=True)


def check_play(game, assets, outdir):
    # A small frame: the same game, a quarter of the drawing.
    out, _, shots = run_game(game, assets, outdir, "headless",
                             ["--play", "--seconds", "56", "--frame", "384x512"], timeout=600)
    for said in ("play: tapped PLAY", "play: tapped the story away", "play: playing level 1",
                 "play: level change"):
        if said not in out:
            sys.exit("the run did not say %r" % said)
    names = {os.path.basename(s) for s in shots}
    for name in ("play_1.png", "play_2.png", "level_change.png"):
        if name not in names:
            sys.exit("no %s among the screenshots %s" % (name, sorted(names)))
    # The ship: blue pixels in the band at the bottom of the play field where it flies (rows
    # top-down; its centre stands 100 points plus half its height above the bottom).
    width, height, channels, rows = png_pixels(os.path.join(outdir, "shots", "play_1.png"))
    scale = width / 768.0
    blue = 0
    for y in range(int(height - 190 * scale), int(height - 90 * scale)):
        for x in range(width):
            r, g, b = rows[y][x * channels:x * channels + 3]
            if b > 150 and b > r + 40:
                blue += 1
    print("play: %d blue pixels where the ship flies" % blue)
    if blue < 40 * scale * scale:
        sys.exit("the ship is not at the bottom of the play screenshot")


def main():
    game, assets, outdir, mode = sys.argv[1:5]
    args = sys.argv[5:]
    if mode == "effect":
        check_effect(game, assets, outdir, args[0])
    elif mode == "missing-effect":
        check_missing_effect(game, assets, outdir, args[0])
    elif mode == "missing-assets":
        check_missing_assets(game, outdir)
    elif mode == "no-sound":
        check_no_sound(game, assets, outdir)
    elif mode == "play":
        check_play(game, assets, outdir)
    elif mode == "broken":
        check_broken(game, assets, outdir, args[0], args[1], args[2:])
    else:
        _, _, shots = run_game(game, assets, outdir, mode)
        width, height, channels, rows = png_pixels(os.path.join(outdir, shots[-1]))
        colours = {rows[y][x * channels:x * channels + 3]
                   for y in range(0, height, 16) for x in range(0, width, 16)}
        if len(colours) < 8:
            sys.exit("the screenshot is nearly flat (%d colours)" % len(colours))
        print("ok: %d screenshot(s), %dx%d, %d sampled colours" % (len(shots), width, height,
                                                                   len(colours)))
        return
    print("ok")


if __name__ == "__main__":
    main()
