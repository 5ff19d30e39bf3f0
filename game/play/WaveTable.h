#pragma once

#include <cstdint>

// The data form of a level's wave script: a table of waves that PlayLayer::RunWaveTable runs
// once per waveInterval. A row spawns `count` enemies of `kind`/`variant` at every run whose
// level time t (seconds since the level's intro ended) lies in from < t <= to; a row whose
// `to` equals its `from` spawns once, at the first run after `from`. The enemies get the move
// type, the velocity (vertical part scaled to the screen), the fire delay and, when `paramX`
// is 0 or more, setMoveParam(paramX x W, bottom + 100 + paramY x H).
//
// Positions follow the director's placing conventions, with W the window width, maxY the top
// of the play area, H its height, bottom the content bottom, and w, h the enemy's size:
//   x  kAt         x = x x W (a row of `count` steps by `spacing` x W from there)
//      kRandom     x = 0.5w + r x (W - w)
//      kRandomIn   x = w + r x (W - 2w)
//      kOffLeft    x = -0.5w
//      kOffRight   x = W + 0.5w
//   y  kAboveTop   y = maxY + 0.5h
//      kBelowTop   y = maxY - y x H
//      kPlay       y = bottom + 100 + y x H
// From level time `endAfter` on, the level ends as soon as no live enemy of any kind of the
// table is left. A level whose waves need logic of their own (phases, markers, alternating
// sides) runs its code and uses the same helpers for the plain rows.
enum class WaveX : std::uint8_t { kAt, kRandom, kRandomIn, kOffLeft, kOffRight };
enum class WaveY : std::uint8_t { kAboveTop, kBelowTop, kPlay };

struct WaveSpawn {
    float from;  // seconds of level time
    float to;
    int kind;
    int variant;
    int count;
    int moveType;
    WaveX xRule;
    float x;
    WaveY yRule;
    float y;
    float vx;  // points per second
    float vy;
    float fireDelay;  // seconds; 0 no fire; below 0 the kind's own
    float spacing;    // fraction of W between the enemies of a row
    float paramX;     // fraction of W; below 0: no move parameter
    float paramY;     // fraction of H above the play area's bottom
};
