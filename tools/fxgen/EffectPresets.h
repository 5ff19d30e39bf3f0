#pragma once

#include <string>

#include "fx/core/Vector4.h"

class CFXSystemObject;

namespace fxgen {

// The looks the generated effects are made of. Lengths are effect units (the game scales
// every effect by 61.29 points per unit), times seconds, colours 0-1.
struct Look {
    color4 hot;   // colour of the first, brightest particles
    color4 cool;  // colour they are drawn towards
    float size = 1.0f;
    float speed = 1.0f;
};

// A burst that flashes, throws fire out and lets it burn away, then ends.
void BuildExplosion(CFXSystemObject& fx, const Look& look);
// A glow that keeps running until the effect is stopped (shields, fireballs, bonuses).
void BuildAura(CFXSystemObject& fx, const Look& look);
// Two jets, "up" and "down", running until stopped (beams and electro lines).
void BuildBeam(CFXSystemObject& fx, const Look& look);

// The picture every generated particle is drawn with, and its file's bytes: a version-3 PVR
// of a soft white dot, RGBA8888.
extern const char* const kTextureName;
std::string GlowTexturePvr(int size);

}  // namespace fxgen
