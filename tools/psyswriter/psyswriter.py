#!/usr/bin/env python3
"""Writes ".psys" particle-system files field by field from the record layout, using only
the standard library. It shares no code with the library, so a loader and a saver that agree
with each other but not with the layout are caught by comparing against these bytes.

Usage:
  psyswriter.py minimal OUT              header, all layers off, max 100, one point emitter
  psyswriter.py affectors OUT [--resaved] one affector of every type 0-28 with set values;
                                         --resaved gives the bytes a load and save must produce
  psyswriter.py fountain OUT             an emitter with a typical affector mix, for ticking
  psyswriter.py corpus DIR               seed files for the loader fuzzer
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fxrecord"))
import fxrecord  # noqa: E402  (the shared packing helpers, beside this folder)


Record = fxrecord.Record


def header(r, text="FXTEST 1"):
    r.raw(text.encode("ascii") + b"\n")


def world_object(r, obj_id=7):
    fxrecord.world_record(r, obj_id, 1500.0, (0.0, 0.0, 0.0), (0.0, 0.0, 0.0),
                          (-50.0, -20.0, -30.0), (50.0, 60.0, 30.0))


def renderable(r):
    fxrecord.renderable(r, 1.0)


def material(r, layer0=None):
    fxrecord.material(r, "mat", layer0)


system_fields = fxrecord.system_fields


def point_emitter(r, name, rate=60.0, speed=40.0, ttl=2.0, direction=(0.0, 1.0, 0.0)):
    r.L(0)  # point
    r.S(name)
    r.F(0.0, 0.0, 0.0)         # position
    r.F(*direction)            # direction
    r.F(0.0, 0.0, -1.0)        # perpendicular
    r.F(4.0)                   # size
    r.F(rate)
    r.F(0.25)                  # angle, radians
    r.F(speed, speed)          # min, max speed
    r.F(ttl, ttl)              # min, max time to live
    r.F(1.0, 1.0, 1.0, 1.0)    # colour start
    r.F(1.0, 0.5, 0.25, 1.0)   # colour end
    r.B(True, True)            # enabled, hidden
    r.F(0.0)                   # start time
    r.F(0.0, 0.0, 0.0)         # min, max duration, duration countdown
    r.F(0.25, 0.25, 0.25)      # min, max repeat delay, repeat countdown
    r.F(0.0)                   # emission remainder


def affector_base(r, name, start=0.0, dur=(0.0, 0.0), rep=(0.0, 0.0), hidden=True):
    r.S(name)
    r.B(hidden)
    r.F(start)
    r.F(dur[0], dur[1])
    r.F(dur[0])          # duration countdown (what a load re-rolls it to when min == max)
    r.F(rep[0], rep[1])
    r.F(rep[0])          # repeat countdown


def sink(r, pos, kill_inside):
    r.F(*pos)
    r.B(kill_inside)


def bounce(r, pos, friction, resilience, cutoff):
    r.F(*pos)
    r.F(friction, resilience, cutoff)


def avoid(r, pos, magnitude, epsilon, look_ahead):
    r.F(*pos)
    r.F(magnitude, epsilon, look_ahead)


def random_family(r, space, p1, p2):
    r.L(space)
    r.F(*p1)
    r.F(*p2)


# Type number -> writer of the fields after the base record, with distinct values.
AFFECTOR_FIELDS = {
    0: lambda r: r.F(-0.25, -0.5, 0.125, -0.75),
    1: lambda r: (r.F(0.0, -20.0, 1.5), r.L(0)),
    2: lambda r: (sink(r, (0.0, -10.0, 0.0), True), r.F(0.0, -1.0, 0.0)),
    3: lambda r: (sink(r, (1.0, 2.0, 3.0), False), r.F(200.0, 300.0, 400.0)),
    4: lambda r: (sink(r, (0.0, 0.0, 0.0), False), r.F(500.0)),
    5: lambda r: (bounce(r, (0.0, -15.0, 0.0), 0.25, 0.75, 2.0), r.F(0.0, 1.0, 0.0)),
    6: lambda r: (bounce(r, (0.0, 5.0, 0.0), 0.5, 0.5, 1.0), r.F(0.0, 1.0, 0.0), r.F(12.0, 14.0)),
    7: lambda r: (bounce(r, (0.0, 0.0, 0.0), 0.125, 0.875, 3.0), r.F(250.0)),
    8: lambda r: (avoid(r, (0.0, 40.0, 0.0), 6.0, 2.5, 11.0), r.F(0.0, -1.0, 0.0)),
    9: lambda r: (avoid(r, (0.0, 30.0, 0.0), 400.0, 4.0, 9.0), r.F(0.0, -1.0, 0.0),
                  r.F(16.0, 18.0)),
    10: lambda r: (avoid(r, (10.0, 20.0, 0.0), 45.0, 1.5, 12.0), r.F(5.5)),
    11: lambda r: r.F(1.5, 2.0, 6.0),
    12: lambda r: r.F(1.0, 2.0, 3.0, 11.0, 0.25, 90.0),
    13: lambda r: r.F(4.0, 5.0, 6.0, 12.0, 0.5, 80.0, 0.0, 0.0, 1.0),
    14: lambda r: None,
    15: lambda r: r.F(0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 31.0, 0.2, 70.0),
    16: lambda r: r.F(29.0, 0.3, 60.0),
    17: lambda r: r.F(28.0, 0.4, 50.0),
    18: lambda r: r.F(9.0, 0.6, 40.0),
    19: lambda r: random_family(r, 0, (0.0, 1.0, 0.0), (0.0, 2.0, 0.0)),
    20: lambda r: random_family(r, 1, (-1.0, -2.0, -3.0), (1.0, 2.0, 3.0)),
    21: lambda r: random_family(r, 2, (0.0, 0.0, 0.0), (20.0, 10.0, 0.0)),
    22: lambda r: (random_family(r, 3, (0.0, 0.0, 0.0), (5.0, 10.0, 0.0)),
                   r.F(1.0, 1.0, 1.0, 90.0, 0.2, 35.0)),
    23: lambda r: r.F(0.0, 10.0, 0.0, 0.5),
    24: lambda r: r.F(1.0, 0.0, 0.5, 0.0, 0.75),
    25: lambda r: r.F(0.5, 0.75, 0.875, 5.0, 300.0),
    26: lambda r: r.F(-90.0, 90.0, 15.0, 360.0),
    27: lambda r: r.F(2.5, 3.0, 120.0),
    28: lambda r: r.F(0.0, 5.0, 0.0, 12.0, 0.3, 40.0, 4.0, 1.25),
}

NAMES = ["ColorFader", "LinearForce", "PlaneSink", "BoxSink", "SphereSink", "PlaneBounce",
         "RectangleBounce", "SphereBounce", "PlaneAvoid", "RectangleAvoid", "SphereAvoid",
         "ParticleSize", "OrbitPoint", "OrbitLine", "SpeedLimit", "Vortex", "FollowParticle",
         "ParticleGravitate", "MatchVelocity", "RandomDisplace", "RandomAccel", "RandomVelocity",
         "Jet", "TargetVelocity", "TargetColor", "DampVelocity", "Rotation", "ParticleSpeed",
         "Explosion"]


def affector(r, type_number, name, **timing):
    r.L(type_number)
    affector_base(r, name, **timing)
    AFFECTOR_FIELDS[type_number](r)


def minimal_file():
    r = Record()
    r.raw(b"PSYS\x00")
    world_object(r)
    renderable(r)
    material(r)
    system_fields(r, 100, 0, 0)
    r.L(1)
    point_emitter(r, "Spout")
    r.L(0)
    return r.bytes()


def affectors_file(resaved=False):
    """Every affector type once; each is named "<Type>File" and a few carry timing values.
    Loading appends 1 emitter and 29 affectors, so a resave counts 4 + 1 and 10 + 29."""
    r = Record()
    header(r)
    world_object(r)
    renderable(r)
    material(r)
    system_fields(r, 150, 4 + (1 if resaved else 0), 10 + (29 if resaved else 0))
    r.L(1)
    point_emitter(r, "Spout")
    r.L(29)
    for t in range(29):
        timing = {}
        if t % 3 == 1:
            timing = dict(start=0.5, dur=(1.25, 1.25), rep=(0.75, 0.75), hidden=False)
        affector(r, t, NAMES[t] + "File", **timing)
    return r.bytes()


def fountain_file():
    """Sparks thrown up from the origin under gravity, bouncing on a floor 20 points down,
    fading and shrinking, with a sink far below catching anything that slips through."""
    r = Record()
    header(r, "FOUNTAIN")
    world_object(r)
    renderable(r)
    material(r, layer0="spark.png")
    system_fields(r, 200, 1, 0)
    r.L(1)
    point_emitter(r, "Sparks", rate=120.0, speed=80.0, ttl=3.0)
    r.L(4)
    r.L(1)  # linear force: gravity
    affector_base(r, "Gravity")
    r.F(0.0, -98.0, 0.0)
    r.L(1)
    r.L(5)  # plane bounce, floor at y = -20
    affector_base(r, "Floor")
    bounce(r, (0.0, -20.0, 0.0), 0.0, 0.5, 0.0)
    r.F(0.0, 1.0, 0.0)
    r.L(0)  # colour fader
    affector_base(r, "Fade")
    r.F(0.0, 0.0, 0.0, -0.5)
    r.L(2)  # plane sink far below: kills y <= -100
    affector_base(r, "Drain")
    sink(r, (0.0, -100.0, 0.0), True)
    r.F(0.0, -1.0, 0.0)
    return r.bytes()


def corpus(directory):
    os.makedirs(directory, exist_ok=True)
    seeds = {
        "minimal.psys": minimal_file(),
        "affectors.psys": affectors_file(),
        "fountain.psys": fountain_file(),
    }
    full = affectors_file()
    seeds["truncated.psys"] = full[: len(full) * 2 // 3]
    for name, data in seeds.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    kind, out = argv[1], argv[2]
    if kind == "corpus":
        corpus(out)
        return 0
    makers = {
        "minimal": minimal_file,
        "affectors": lambda: affectors_file("--resaved" in argv[3:]),
        "fountain": fountain_file,
    }
    if kind not in makers:
        sys.stderr.write(__doc__)
        return 2
    with open(out, "wb") as f:
        f.write(makers[kind]())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
