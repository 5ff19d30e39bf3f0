#!/usr/bin/env python3
"""Packs effect files (".fx" and ".psys") byte by byte from their record layout.

This writer knows nothing of the game's own classes: every field is written here, in file
order, with struct. The tests load what it writes and compare the values with the constants
below, so a Save/Load pair that agrees with itself but not with the layout is caught.

Encoding: little-endian, packed. L = int32, UL = uint32, F = float32, B = one byte 0/1,
S = the characters and a 0 byte.

    fxwriter.py fixtures OUTDIR    writes the test fixtures into OUTDIR
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fxrecord"))
import fxrecord  # noqa: E402  (the shared packing helpers, beside this folder)

HEADER = b"FXTEST 1\n"


Rec = fxrecord.Record


def world_record(r, uid, position, object_position, bbox_min, bbox_max):
    """The 108-byte world-object record."""
    fxrecord.world_record(r, uid, 1800.0, position, object_position, bbox_min, bbox_max)


def psys_body(r, uid, object_position, max_particles, texture):
    """A particle system record without its header: one point emitter, no affectors."""
    world_record(r, uid, (0.0, 0.0, 0.0), object_position, (-2.0, -3.0, -4.0), (2.0, 3.0, 4.0))
    fxrecord.renderable(r, 0.5)
    fxrecord.material(r, "glow", texture)
    fxrecord.system_fields(r, max_particles, 1, 0)
    # emitters: one point emitter
    r.L(1)
    r.L(0)
    r.S("Point1")
    r.F(0.0, 0.0, 0.0)    # position
    r.F(0.0, 1.0, 0.0)    # direction
    r.F(0.0, 0.0, -1.0)   # perpendicular
    r.F(1.5)              # size
    r.F(40.0)             # rate
    r.F(0.25)             # angle (radians)
    r.F(2.0, 3.0)         # speeds
    r.F(0.5, 0.75)        # times to live
    r.F(1.0, 0.8, 0.2, 1.0)  # colour start
    r.F(1.0, 0.2, 0.0, 0.0)  # colour end
    r.B(True)   # enabled
    r.B(False)  # hidden
    r.F(0.0)    # start time
    r.F(0.0, 0.0)  # durations: on for ever
    r.F(0.0)    # duration countdown
    r.F(0.0, 0.0)  # repeat delays
    r.F(0.0)    # repeat countdown
    r.F(0.0)    # emission remainder
    # particle affectors
    r.L(0)


def stage_object(r, name, delays, duration, direction, normal, angle, speeds, event, tag,
                 flags, uid, object_position, max_particles=64, texture="glow.png"):
    r.S(name)
    r.F(*delays)       # delay enable, delay disable
    r.F(duration)
    r.B(False)         # ignore affectors
    r.B(flags[0])      # enabled by event
    r.F(*direction)
    r.F(*normal)
    r.F(angle)
    r.F(*speeds)
    r.S(event)
    r.S(tag)
    r.B(flags[1])      # on disable
    r.B(flags[2])      # derive position
    r.B(flags[3])      # derive rotation
    psys_body(r, uid, object_position, max_particles, texture)


def affector_base(r, name, start):
    r.S(name)
    r.B(False)        # hidden in the editor
    r.L(1)            # time source "Object"
    r.F(start)        # start time
    r.F(2.0, 3.0)     # duration min, max
    r.F(9.0)          # duration countdown (re-armed by Load)
    r.F(0.5, 0.75)    # repeat delay min, max
    r.F(9.0)          # repeat countdown


# The class fields of each affector type in the "all affectors" stage.
def affector_fields(r, t):
    if t == 0:
        r.F(1.0, -2.0, 3.0)
        r.L(0)
    elif t == 1:
        r.F(10.0, 20.0, 30.0, 11.0, 21.0, 31.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0)
    elif t == 2:
        r.L(3)
        r.F(1.0, 2.0, 3.0, 4.0, 5.0, 6.0)
    elif t in (3, 4, 5):
        r.F(0.5, 1.5, 2.5)   # position
        r.F(0.25, 0.75, 1.25)  # friction, resilience, cutoff
        if t in (3, 4):
            r.F(0.0, 0.0, 2.0)  # plane direction, stored as it is
        if t == 4:
            r.F(6.0, 7.0)
        if t == 5:
            r.F(8.5)
    elif t in (6, 7, 8):
        r.F(-1.0, -2.0, -3.0)
        r.B(False)  # kill outside
        if t == 6:
            r.F(0.0, 3.0, 0.0)
        if t == 7:
            r.F(4.0, 5.0, 6.0)
        if t == 8:
            r.F(7.5)
    elif t in (9, 10):
        r.F(1.0, 1.0, 1.0)
        r.F(12.0, 0.2, 50.0)  # magnitude, epsilon, max radius
        if t == 10:
            r.F(0.0, 0.0, 5.0)
    elif t == 11:
        r.F(2.0, 2.0, 2.0)   # centre
        r.F(0.0, 2.0, 0.0)   # axis, stored as it is
        r.F(33.0, 0.3, 70.0)


def fx_file(stages, header=HEADER, uid=4242, position=(3.0, 4.0, 0.0)):
    r = Rec()
    r.raw(header)
    world_record(r, uid, position, (0.0, 0.0, 0.0), (-5.0, -5.0, -5.0), (5.0, 5.0, 5.0))
    r.L(len(stages))
    for s in stages:
        r.raw(s)
    return bytes(r.out)


def stage(duration, delay, objects, affectors):
    r = Rec()
    r.F(duration)
    r.F(delay)
    r.L(len(objects))
    for o in objects:
        r.raw(o)
    r.L(len(affectors))
    for a in affectors:
        r.raw(a)
    return bytes(r.out)


def obj_entry(type_number=4, **kw):
    r = Rec()
    r.L(type_number)
    stage_object(r, **kw)
    return bytes(r.out)


def affector_entry(t, name=None, start=0.0):
    r = Rec()
    r.L(t)
    affector_base(r, name or "Aff%d" % t, start)
    affector_fields(r, t)
    return bytes(r.out)


FLAME = dict(name="flame", delays=(0.2, 0.5), duration=1.0, direction=(0.0, 2.0, 0.0),
             normal=(0.0, 0.0, -3.0), angle=0.0, speeds=(3.0, 3.0), event="BOOM", tag="",
             flags=(False, True, False, False), uid=31, object_position=(1.0, 2.0, 0.0))
SPARK = dict(name="spark", delays=(0.0, 0.0), duration=0.0, direction=(1.0, 0.0, 0.0),
             normal=(0.0, 0.0, 1.0), angle=0.5, speeds=(1.0, 4.0), event="", tag="boom",
             flags=(True, False, True, False), uid=32, object_position=(-1.0, 0.0, 0.0),
             max_particles=150)


def fixtures(outdir):
    os.makedirs(outdir, exist_ok=True)
    files = {}
    all_affectors = [affector_entry(t) for t in range(12)]
    files["basic.fx"] = fx_file([
        stage(1.5, 0.25, [obj_entry(**FLAME), obj_entry(**SPARK)], all_affectors),
        stage(-1.0, 0.0, [], []),
    ])
    files["header_only.fx"] = HEADER
    files["empty.fx"] = b""
    files["no_stages.fx"] = fx_file([])
    files["long_header.fx"] = fx_file([stage(2.0, 0.0, [], [])], header=b"x" * 600 + b"\n")
    files["header511.fx"] = fx_file([stage(2.0, 0.0, [], [])], header=b"h" * 511 + b"\x00")
    files["unterminated.fx"] = b"FXTEST without an end"
    files["type8.fx"] = fx_file([stage(1.0, 0.0, [obj_entry(type_number=8, **FLAME)], [])])
    bad = Rec()
    bad.L(12)
    affector_base(bad, "Unknown", 0.0)
    files["affector12.fx"] = fx_file([stage(1.0, 0.0, [], [bytes(bad.out)])])
    basic = files["basic.fx"]
    files["truncated.fx"] = basic[: len(basic) // 2]
    r = Rec()
    r.raw(HEADER)
    psys_body(r, 9, (0.0, 0.0, 0.0), 120, "glow.png")
    files["basic.psys"] = bytes(r.out)
    for name, data in files.items():
        with open(os.path.join(outdir, name), "wb") as f:
            f.write(data)
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "fixtures":
        return fixtures(argv[2])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
