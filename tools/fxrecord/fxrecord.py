"""Packing helpers shared by the independent effect-file writers (tools/fxwriter and
tools/psyswriter): the field encoder and the record parts both file kinds begin with.

Like the writers, this knows nothing of the game's own classes: every field is written here,
in file order, with struct. Encoding: little-endian, packed. L = int32, UL = uint32,
F = float32, B = one byte 0/1, S = the characters and a 0 byte.
"""

import struct


class Record:
    """The bytes of one record, appended field by field."""

    def __init__(self):
        self.out = bytearray()

    def L(self, v):
        self.out += struct.pack("<i", v)

    def UL(self, v):
        self.out += struct.pack("<I", v)

    def F(self, *vs):
        for v in vs:
            self.out += struct.pack("<f", v)

    def B(self, *vs):
        for v in vs:
            self.out += b"\x01" if v else b"\x00"

    def S(self, text):
        self.out += text.encode("ascii") + b"\x00"

    def raw(self, data):
        self.out += data

    def bytes(self):
        return bytes(self.out)


def world_record(r, uid, cull_distance, position, object_position, bbox_min, bbox_max):
    """The 108-byte world-object record, with no rotations."""
    r.UL(uid)
    r.B(True, False, False, True, True)  # enabled, hidden, ignore pick, cull in fog, by distance
    r.F(cull_distance)
    r.F(*position)
    r.F(*object_position)
    r.F(0.0, 0.0, 0.0, 1.0)  # object rotation x, y, z, w
    r.F(0.0, 0.0, 0.0)       # parent position
    r.F(0.0, 0.0, 0.0, 1.0)  # parent rotation x, y, z, w
    r.F(*bbox_min)
    r.F(*bbox_max)
    r.B(False, False, False)  # reserved


def renderable(r, transparency):
    r.B(True, True, False, False)  # transparent, unlit, cast shadows, full bright
    r.F(transparency)


def material(r, name, layer0=None):
    """A material with its 32 texture layers: layer 0 on with that texture, or all off."""
    r.S(name)
    r.B(False)  # no transparency curve
    r.B(False)  # reserved
    for i in range(32):
        on = i == 0 and layer0 is not None
        r.B(on)
        if not on:
            continue
        r.L(0)
        r.S(layer0)
        r.S("Base Texture")
        r.F(0.0, 0.0, 0.0)
        r.B(False, False, False)
        r.B(False)  # no translate curve
        r.B(False)  # no rotate curve
        r.B(False)  # no scale curve


def system_fields(r, max_particles, emitter_counter, affector_counter, live=0):
    """The particle system's own fields, between the material and the emitter list."""
    r.L(max_particles)
    r.L(live)    # live count (ignored on load)
    r.L(0)       # orientation: view
    r.B(False)   # depth sort
    r.B(True)    # particles in world space
    r.F(0.0)     # initial forward time
    r.UL(emitter_counter)
    r.UL(affector_counter)
