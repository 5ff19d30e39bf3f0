#pragma once

#include <cstdint>

// The placing rules of SpawnEnemy, after the director's conventions, with W the window width,
// maxY the top of the play area, H its height, bottom the content bottom, and w, h the enemy's
// size (r a random draw in [0, 1)):
//   x  kAt         x = x x W
//      kRandom     x = 0.5w + r x (W - w)
//      kRandomIn   x = w + r x (W - 2w)
//      kOffLeft    x = -0.5w
//      kOffRight   x = W + 0.5w
//   y  kAboveTop   y = maxY + 0.5h
//      kBelowTop   y = maxY - y x H
//      kPlay       y = bottom + 100 + y x H
// The standard levels' rows of enemies are in WaveScripts.h.
enum class WaveX : std::uint8_t { kAt, kRandom, kRandomIn, kOffLeft, kOffRight };
enum class WaveY : std::uint8_t { kAboveTop, kBelowTop, kPlay };
